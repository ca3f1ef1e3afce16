// The yardstick of the start-up, idle CPU and peak memory benchmarks: the smallest Qt
// Widgets program that shows a main window of the desktop program's size (1180 x 780).
//   talmaro-bench-bare-window          quits once the window has painted for the first time
//   talmaro-bench-bare-window --stay   stays open until ended (idle CPU and peak memory)
// It quits the same way the desktop program does with TALMARO_QUIT_AFTER_START=1, so the
// two start-up times compare like with like.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstring>

namespace {

// Quits on the first paint of any widget of `window`, queued so the paint finishes first.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(const QWidget& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& window_;
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QMainWindow window;
    window.setWindowTitle("bare window");
    window.resize(1180, 780);
    QuitAfterFirstPaint quitter(window);
    if (!stay) application.installEventFilter(&quitter);
    window.show();
    return application.exec();
}
