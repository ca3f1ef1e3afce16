// The desktop program.
#include <QApplication>
#include <QStyle>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#include <vector>

#include "app/AppPaths.h"
#include "common/SystemClock.h"
#include "ui/DesktopApp.h"
#include "ui/MainWindow.h"
#include "ui/ProgramStyle.h"

namespace {

// Where the delivered language files and examples are, found from the program's own place.
std::string deliveredFolder() {
    const std::filesystem::path appDir =
        QCoreApplication::applicationDirPath().toStdString();
    const std::vector<std::filesystem::path> candidates = talmaro::deliveredFolderCandidates(appDir);
    for (const std::filesystem::path& candidate : candidates) {
        if (QFileInfo::exists(QString::fromStdString((candidate / "lang" / "en.txt").string())))
            return QDir(QString::fromStdString(candidate.string())).absolutePath().toStdString();
    }
    return candidates.front().string();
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
    QApplication::setStyle(new talmaro::ui::ProgramStyle(QApplication::style()->name()));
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
    // A .pen or .pla file named on the command line (a double click in the file manager)
    // opens after the usual start-up, as soon as the event loop runs.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString file = QFileInfo(arguments.at(1)).absoluteFilePath();
        QTimer::singleShot(0, &desktop, [&desktop, file] { desktop.openFile(file); });
    }
    return application.exec();
}
