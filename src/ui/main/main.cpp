// The desktop program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/SystemClock.h"
#include "ui/DesktopApp.h"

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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Talmaro");
    talmaro::RealClock clock;
    talmaro::ui::DesktopApp desktop(talmaro::AppPaths::underHome(talmaro::AppPaths::homeFolder()),
                                    deliveredFolder(), clock);
    QObject::connect(&desktop, &talmaro::ui::DesktopApp::quitRequested, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    if (!desktop.start()) return 0;
    if (desktop.finished()) return 0;
    return application.exec();
}
