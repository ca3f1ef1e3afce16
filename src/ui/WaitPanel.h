#pragma once
// WAITPANEL: a modal panel with a message line, a progress bar, a percentage text and a
// cancel button that the running operation polls.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talmaro::ui {

class WaitPanel : public QDialog {
    Q_OBJECT
public:
    explicit WaitPanel(QWidget* parent = nullptr);
    // The title shows in the window frame and as the panel's heading.
    void setTitle(const QString& title);
    void setCancelText(const QString& text);
    void setMessage(const QString& text);
    void setProgress(double value, double maximum, const QString& percentText);
    bool takeCancelRequest();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* heading_;
    QLabel* message_;
    QProgressBar* bar_;
    QLabel* percent_;
    QPushButton* cancel_;
    bool cancelRequested_ = false;
};

}  // namespace talmaro::ui
