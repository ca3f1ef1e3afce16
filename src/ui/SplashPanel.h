#pragma once
// LOGO: the splash panel shown while the program starts. A key press or a mouse click on it
// ends the wait early.
#include <QWidget>

class QLabel;
class QEventLoop;

namespace talmaro::ui {

class SplashPanel : public QWidget {
    Q_OBJECT
public:
    explicit SplashPanel(const QString& releaseText, QWidget* parent = nullptr);
    // Waits until a key or mouse press, or until `seconds` have passed.
    void waitForUser(double seconds);
    bool userEnded() const { return userEnded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool userEnded_ = false;
    QEventLoop* loop_ = nullptr;
};

}  // namespace talmaro::ui
