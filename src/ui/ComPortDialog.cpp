#include "ui/ComPortDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

ComPortDialog::ComPortDialog(const PortDialogContent& content, QWidget* parent) : QDialog(parent) {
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
    for (const PortChoice& choice : content.ports) ring_->addItem(toQt(choice.label), choice.port);
    if (content.selected >= 0) ring_->setCurrentIndex(content.selected);
    auto* chooseCaption = new QLabel(toQt(content.chooseCaption), this);
    chooseCaption->setObjectName("COMPORTS_CHOOSEPORT_TEXTMSG");
    form->addRow(chooseCaption, ring_);
    layout->addLayout(form);
    addOkCancelRow(this, layout, toQt(content.okText), "COMPORTS_OK_BUTTON", toQt(content.cancelText), "COMPORTS_CANCEL_BUTTON");
}

int ComPortDialog::selectedPort() const {
    return ring_->count() > 0 ? ring_->currentData().toInt() : 0;
}

std::optional<int> QtComPortDialogView::choosePort(const PortDialogContent& content) {
    ComPortDialog dialog(content, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedPort();
}

}  // namespace talmaro::ui
