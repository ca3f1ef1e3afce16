/*
 * Shows a fixed text in a modal dialog sized to fit it and closes on a key press. Keys reach the
 * dialog by two ways, through the filter on the text box and through its own handler, and both ask
 * closesOn().
 */
#include "ui/InfoScreen.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

InfoScreen::InfoScreen(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName("INFOSCR");
    setWindowTitle(title);
    setModal(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("INFOSCR_PLOTINFO");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(fixedPitchFont());
    text_->setPlainText(text);
    text_->installEventFilter(this);

    // Room for the whole text without scrolling.
    const QFontMetricsF metrics(text_->font());
    double width = 0;
    const QStringList lines = text.split('\n');
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // The extra characters, line and pixels leave room for margins and frame: 10 lines with a
    // spacing of 16 give 11 * 16 + 16 = 192.
    text_->setMinimumSize(static_cast<int>(width + metrics.averageCharWidth() * 4 + 24),
                          static_cast<int>(metrics.lineSpacing() * (lines.size() + 1) + 16));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(text_);
}

// Modifiers are excepted because they arrive as key presses of their own, before the key they are
// held for.
bool InfoScreen::closesOn(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
            return false;
        default:
            return true;
    }
}

bool InfoScreen::eventFilter(QObject* watched, QEvent* event) {
    // The text box has the focus and would take the keys for itself.
    if (watched == text_ && event->type() == QEvent::KeyPress &&
        closesOn(static_cast<QKeyEvent*>(event))) {
        accept();
        // Returning true ends the event here, so the text box does not handle the key as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Serves key presses that reach the dialog itself, for instance when the text box lacks the focus.
void InfoScreen::keyPressEvent(QKeyEvent* event) {
    if (closesOn(event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace talmaro::ui
