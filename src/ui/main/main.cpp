// The desktop program.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include "common/SystemClock.h"
#include "ui/DesktopApp.h"
#include "ui/MainWindow.h"

namespace {

// Where the delivered language files and examples are: beside the program, in the
// installed share folder, or in the source tree of a build.
std::string deliveredFolder() {
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {appDir, appDir + "/../share/talmaro", QString(TALMARO_SOURCE_DIR)}) {
        if (QFileInfo::exists(candidate + "/lang/en.txt")) return QDir(candidate).absolutePath().toStdString();
    }
    return appDir.toStdString();
}

// For the start-up benchmark (bench/startup.sh): with TALMARO_QUIT_AFTER_START=1 the
// program skips the splash wait and quits once the main window has painted for the first
// time, so that the time from process start to a window on screen can be measured. It
// watches every paint of the application, as the window may paint before the event loop runs.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(const talmaro::ui::DesktopApp& desktop) : desktop_(desktop) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_ && watched->isWidgetType() &&
            desktop_.window() != nullptr &&
            static_cast<QWidget*>(watched)->window() == desktop_.window()) {
            quitting_ = true;
            // Queued: the paint finishes first, and the quit reaches the event loop even
            // when the paint came before it ran.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const talmaro::ui::DesktopApp& desktop_;
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Talmaro");
    talmaro::RealClock clock;
    talmaro::ui::DesktopApp desktop(talmaro::AppPaths::underHome(talmaro::AppPaths::homeFolder()),
                                    deliveredFolder(), clock);
    QObject::connect(&desktop, &talmaro::ui::DesktopApp::quitRequested, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    const bool quitAfterStart = qgetenv("TALMARO_QUIT_AFTER_START") == "1";
    QuitAfterFirstPaint quitter(desktop);
    if (quitAfterStart) {
        desktop.app().splashSeconds = 0;
        application.installEventFilter(&quitter);
    }
    if (!desktop.start()) return 0;
    if (desktop.finished()) return 0;
    return application.exec();
}
