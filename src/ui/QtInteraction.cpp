/*
 * Puts the program's questions, messages, file choices and waiting display on screen as Qt
 * windows, converting texts on the way in and answers on the way out. The boxes are modal: each
 * call returns once the person has answered, and hands the focus back to the parent's window
 * first. The wait panel is different: it stays open between calls while the caller works, is
 * created on first use and is hidden rather than deleted, so a later wait reuses it.
 */
#include "ui/QtInteraction.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/TextConvert.h"
#include "ui/WaitPanel.h"

namespace talmaro::ui {

// Deleting a null pointer does nothing, so this also holds when no wait panel was ever opened.
QtInteraction::~QtInteraction() { delete waitPanel_.data(); }

void QtInteraction::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, toQt(kMessageTitle), toQt(text), QMessageBox::Ok,
                    parent_);
    // Plain text keeps Qt from reading markup into the message: "<b>" appears as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    giveFocusBack();
}

// Buttons are numbered from 1. Escape or the close box counts as the second button, and a
// focusButton other than 2 selects the first.
int QtInteraction::question(const std::string& text, const std::string& firstButton,
                            const std::string& secondButton, int focusButton) {
    QMessageBox box(QMessageBox::Question, toQt(kMessageTitle), toQt(text), QMessageBox::NoButton,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(toQt(firstButton), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(toQt(secondButton), QMessageBox::RejectRole);
    box.setDefaultButton(focusButton == 2 ? second : first);
    box.setEscapeButton(second);
    box.exec();
    giveFocusBack();
    return box.clickedButton() == first ? 1 : 2;
}

// As question(), with three answers: Escape counts as the third, and a focusButton other than 2 or
// 3 falls back to the first.
int QtInteraction::choice(const std::string& text, const std::string& firstButton,
                          const std::string& secondButton, const std::string& thirdButton,
                          int focusButton) {
    QMessageBox box(QMessageBox::Question, toQt(kMessageTitle), toQt(text), QMessageBox::NoButton,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(toQt(firstButton), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(toQt(secondButton), QMessageBox::DestructiveRole);
    QPushButton* third = box.addButton(toQt(thirdButton), QMessageBox::RejectRole);
    box.setDefaultButton(focusButton == 3 ? third : focusButton == 2 ? second : first);
    box.setEscapeButton(third);
    box.exec();
    giveFocusBack();
    if (box.clickedButton() == first) return 1;
    return box.clickedButton() == second ? 2 : 3;
}

// An empty optional means cancelled, while OK on an empty field gives an empty string; callers can
// tell the two apart.
std::optional<std::string> QtInteraction::prompt(const std::string& text, int maxLength) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(toQt(kMessageTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(toQt(text), &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName("PROMPT_ANSWER");
    field->setMaxLength(maxLength);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveFocusBack();
    if (!accepted) return std::nullopt;
    return fromQt(field->text());
}

std::optional<std::string> QtInteraction::selectFile(const FileDialogRequest& request) {
    // Both places take the pattern, so "*.txt" becomes "*.txt (*.txt)": Qt shows the whole and
    // filters by the part in brackets.
    const QString filter = toQt(request.pattern).isEmpty()
                               ? QString()
                               : QStringLiteral("%1 (%1)").arg(toQt(request.pattern));
    QFileDialog dialog(parent_, toQt(request.title), toQt(request.folder), filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A dialog whose button says what it does (Delete).
    if (!request.acceptLabel.empty())
        dialog.setLabelText(QFileDialog::Accept, toQt(request.acceptLabel));
    if (request.save) dialog.selectFile(toQt(request.defaultName));
    dialog.resize(fileDialogSize(dialog));
    QString path;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    giveFocusBack();
    if (path.isEmpty()) return std::nullopt;
    // The path leaves in the local 8-bit encoding, unlike the answer of prompt(), which goes
    // through fromQt().
    return std::string(path.toLocal8Bit().constData());
}

void QtInteraction::openWaitPanel(const std::string& title) {
    if (!waitPanel_) waitPanel_ = new WaitPanel(parent_);
    waitPanel_->setTitle(toQt(title));
    waitPanel_->setCancelText(toQt(cancelText ? cancelText() : std::string()));
    waitPanel_->setMessage(QString());
    waitPanel_->setProgress(0, 1, QString());
    waitPanel_->takeCancelRequest();
    waitPanel_->show();
    // Lets the panel appear before the caller starts its work, which may keep the event loop from
    // running.
    QApplication::processEvents();
}

// This and the next two setters do nothing before a panel exists, so callers need not check.
void QtInteraction::setWaitMessage(const std::string& text) {
    if (waitPanel_) waitPanel_->setMessage(toQt(text));
}

void QtInteraction::setWaitTitle(const std::string& title) {
    if (waitPanel_) waitPanel_->setTitle(toQt(title));
}

void QtInteraction::setWaitProgress(double value, double maximum, const std::string& percentText) {
    if (waitPanel_) waitPanel_->setProgress(value, maximum, toQt(percentText));
}

bool QtInteraction::waitCancelRequested() {
    // A hidden panel reports no cancel, and its request is not taken either, because the tests
    // stop at the first that fails.
    return waitPanel_ && waitPanel_->isVisible() && waitPanel_->takeCancelRequest();
}

void QtInteraction::closeWaitPanel() {
    if (waitPanel_) waitPanel_->hide();
    giveFocusBack();
}

void QtInteraction::giveFocusBack() {
    // After a modal box the window system may leave no window active (the box's owner was
    // a hidden panel, or the box closed while the main window was behind another): without
    // this, keys and menu shortcuts do nothing until the person clicks into the window.
    QWidget* window = parent_ ? parent_->window() : nullptr;
    // A hidden window is left hidden and is not brought forward.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
    // A widget that already has the focus within the window keeps it.
    if (!window->focusWidget()) window->setFocus(Qt::ActiveWindowFocusReason);
}

QSize QtInteraction::fileDialogSize(const QWidget& dialog) const {
    // Wide and high enough that the name, size, type and date columns show in full, within
    // the screen the program is on.
    const QFontMetrics metrics(dialog.font());
    QSize wanted(metrics.averageCharWidth() * 120, metrics.height() * 32);
    if (const QScreen* screen = parent_ ? parent_->screen() : dialog.screen()) {
        // Nine tenths of the free screen area is the limit: 1920 by 1080 allows 1728 by 972.
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        wanted = wanted.boundedTo(room);
    }
    // Applied last, so the dialog's own size hint wins even over the screen limit.
    return wanted.expandedTo(dialog.sizeHint());
}

void QtInteraction::setBusyCursor(bool busy) {
    // Qt stacks override cursors, so repeated calls must not push twice: after two calls with
    // true, a single false brings the normal cursor back.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtInteraction::beep() { QApplication::beep(); }

// Waiting input is handled here too, so other handlers may run before this returns.
void QtInteraction::processEvents() { QApplication::processEvents(); }

}  // namespace talmaro::ui
