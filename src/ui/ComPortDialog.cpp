/*
 * Builds a modal port chooser from prepared texts and choices, and turns its outcome into an
 * optional port number. The view makes a new dialog for each request and reads the selection only
 * after acceptance, so a cancelled dialog gives no value while an accepted one with an empty list
 * gives 0. With a check function at hand, the dialog can also run it on the current selection and
 * show the report in a second dialog on top.
 */
#include "ui/ComPortDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

ComPortDialog::ComPortDialog(const PortDialogContent& content, QWidget* parent, PortCheck check)
    : QDialog(parent), check_(std::move(check)) {
    setObjectName("COMPORTS");
    setWindowTitle(toQt(content.title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* current = new QLabel(toQt(content.currentPort), this);
    current->setObjectName("COMPORTS_CURR_PORT_BOX");
    auto* currentCaption = new QLabel(toQt(content.currentCaption), this);
    currentCaption->setObjectName("COMPORTS_CURR_PORT_BOX_MSG");
    form->addRow(currentCaption, current);
    ring_ = new QComboBox(this);
    ring_->setObjectName("COMPORTS_COMPORTS_RING");
    ring_->setMinimumWidth(220);
    // The port number travels as item data, so selectedPort() never has to parse the label.
    for (const PortChoice& choice : content.ports) ring_->addItem(toQt(choice.label), choice.port);
    // A negative index leaves the combo box at its own choice, the first item if there is one.
    if (content.selected >= 0) ring_->setCurrentIndex(content.selected);
    auto* chooseCaption = new QLabel(toQt(content.chooseCaption), this);
    chooseCaption->setObjectName("COMPORTS_CHOOSEPORT_TEXTMSG");
    form->addRow(chooseCaption, ring_);
    layout->addLayout(form);
    // Tests the member: the parameter has been moved from by now.
    if (check_) {
        auto* checkRow = new QHBoxLayout;
        auto* checkButton = new QPushButton(tr("Check..."), this);
        checkButton->setObjectName("COMPORTS_CHECK_BUTTON");
        checkButton->setToolTip(tr("List the serial devices, whether you may open them, and ask "
                                   "the logger on the selected port for its identity"));
        checkRow->addWidget(checkButton);
        checkRow->addStretch(1);
        layout->addLayout(checkRow);
        connect(checkButton, &QPushButton::clicked, this, &ComPortDialog::showCheck);
    }
    addOkCancelRow(this, layout, toQt(content.okText), "COMPORTS_OK_BUTTON", toQt(content.cancelText), "COMPORTS_CANCEL_BUTTON");
}

int ComPortDialog::selectedPort() const {
    return ring_->count() > 0 ? ring_->currentData().toInt() : 0;
}

void ComPortDialog::showCheck() {
    // The check runs in this thread and holds up the window until its report is back; the cursor
    // is restored before the report dialog opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString report = check_(selectedPort());
    QApplication::restoreOverrideCursor();
    QDialog shown(this);
    shown.setObjectName("COMPORTS_DOCTOR");
    shown.setWindowTitle(tr("Serial port check"));
    auto* layout = new QVBoxLayout(&shown);
    auto* text = new QPlainTextEdit(report, &shown);
    text->setObjectName("COMPORTS_DOCTOR_REPORT");
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setMinimumSize(640, 320);
    layout->addWidget(text);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &shown);
    connect(close, &QDialogButtonBox::rejected, &shown, &QDialog::reject);
    layout->addWidget(close);
    // Blocks until the report is closed, which keeps the stack-held dialog and its children alive
    // meanwhile.
    shown.exec();
}

std::optional<int> QtComPortDialogView::choosePort(const PortDialogContent& content) {
    ComPortDialog dialog(content, parent_, check_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedPort();
}

}  // namespace talmaro::ui
