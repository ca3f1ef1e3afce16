#pragma once
// SXSYSTEM: the logger's identity in a fixed-pitch text box; closes on a key or the close box.
#include <QDialog>
#include <memory>

#include "link/LoggerStatusView.h"

class QPlainTextEdit;

namespace talmaro::ui {

class LoggerStatusPanel : public QDialog {
    Q_OBJECT
public:
    explicit LoggerStatusPanel(const QString& title, QWidget* parent = nullptr);
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* info_;
};

class QtLoggerStatusView : public LoggerStatusView {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void openStatusPanel(const std::string& title) override;
    void showStatusText(const std::string& text) override;
    void closeStatusPanel() override;

private:
    QWidget* parent_ = nullptr;
    std::unique_ptr<LoggerStatusPanel> panel_;
};

}  // namespace talmaro::ui
