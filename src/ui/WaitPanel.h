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
    void setMessage(const QString& text);
    void setProgress(double value, double maximum, const QString& percentText);
    bool takeCancelRequest();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* message_;
    QProgressBar* bar_;
    QLabel* percent_;
    QPushButton* cancel_;
    bool cancelRequested_ = false;
};

}  // namespace talmaro::ui
