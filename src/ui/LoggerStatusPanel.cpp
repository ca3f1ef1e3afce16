/*
 * Shows a small dialog in two stages: openStatusPanel puts it on screen without waiting, and
 * showStatusText fills it and blocks until the user dismisses it. closeStatusPanel then destroys
 * it, so the three calls belong in that order.
 */
#include "ui/LoggerStatusPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/TextConvert.h"
#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

LoggerStatusPanel::LoggerStatusPanel(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName("SXSYSTEM");
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    info_ = new QPlainTextEdit(this);
    info_->setObjectName("SXSYSTEM_SYSTEMINFO");
    info_->setReadOnly(true);
    info_->setFont(fixedPitchFont());
    info_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(info_);
    resize(460, 170);
}

void LoggerStatusPanel::setText(const QString& text) { info_->setPlainText(text); }

// A modifier alone leaves the panel open; other keys, Escape included, accept it.
void LoggerStatusPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
            QDialog::keyPressEvent(event);
            return;
        default:
            accept();
    }
}

void QtLoggerStatusView::openStatusPanel(const std::string& title) {
    panel_ = std::make_unique<LoggerStatusPanel>(toQt(title), parent_);
    panel_->show();
    // Lets the panel paint before the caller goes on, as no event loop of its own runs yet.
    QApplication::processEvents();
}

void QtLoggerStatusView::showStatusText(const std::string& text) {
    // Without an open panel the text is dropped and the call returns at once.
    if (!panel_) return;
    panel_->setText(toQt(text));
    panel_->exec();
}

void QtLoggerStatusView::closeStatusPanel() { panel_.reset(); }

}  // namespace talmaro::ui
