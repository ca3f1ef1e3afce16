// A port that another program holds (here talmaro-cli, waiting in a download for a slow reply)
// is told as in use, naming the process, not as a missing logger.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fstream>

#include "common/SystemClock.h"
#include "emulator/FaultPlan.h"
#include "emulator/LoggerEmulator.h"
#include "emulator/PenProjectLoader.h"
#include "emulator/PtyServer.h"
#include "link/SerialDeviceCheck.h"
#include "ui/DesktopApp.h"
#include "ui/MainWindow.h"

namespace talmaro::ui {
namespace {

// Whether process `pid` holds `device` open, waited for up to ten seconds.
bool heldBy(const std::string& device, qint64 pid) {
    for (int tries = 0; tries < 100; ++tries) {
        for (const DeviceHolder& holder : deviceHolders(device))
            if (holder.pid == pid) return true;
        QThread::msleep(100);
    }
    return false;
}

TEST(PortInUseTest, IdentifyOnAPortAnotherProgramHoldsNamesTheProgram) {
    QTemporaryDir home, other;
    ASSERT_TRUE(home.isValid() && other.isValid());
    std::string error;
    emulator::EmulatorOptions options;
    // Each penetration's reply comes 6 s late (within the 10 s the download waits for it):
    // the download holds the port for minutes.
    const auto slow = emulator::parseFault("delay:0x47:6", error);
    ASSERT_TRUE(slow) << error;
    options.faults.push_back(*slow);
    emulator::LoggerEmulator logger(options);
    auto loaded = emulator::loadPenProject(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen", error);
    ASSERT_TRUE(loaded) << error;
    logger.addProject(loaded->project);
    emulator::PtyServer server(logger);
    ASSERT_TRUE(server.open("", error)) << error;
    server.start();
    const std::string device = server.devicePath();

    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", other.path());
    holder.setProcessEnvironment(environment);
    holder.start(QString(TALMARO_BUILD_DIR) + "/talmaro-cli",
                 {"download", "--dir", other.path(), "--device", QString::fromStdString(device)});
    ASSERT_TRUE(holder.waitForStarted());
    const qint64 pid = holder.processId();
    ASSERT_TRUE(heldBy(device, pid));

    const AppPaths paths = AppPaths::underHome(home.path().toStdString());
    QDir().mkpath(QString::fromStdString(paths.settingsDir));
    std::ofstream(paths.settingsDir + "/ports.txt") << "1\t" << device << "\n";
    RealClock clock;
    DesktopApp desktop(paths, std::string(TALMARO_LANG_DIR) + "/..", clock);
    desktop.app().splashSeconds = 0;
    ASSERT_TRUE(desktop.start());
    QStringList said;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said << box->text();
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Not the message (the port was reached after all): closed, so the test ends.
            said << "dialog " + dialog->objectName();
            dialog->reject();
        }
    });
    timer.start();
    desktop.window()->menuAction(menu::IDENTIFYSX)->trigger();
    holder.kill();
    holder.waitForFinished();
    server.stop();
    ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[0].contains("is in use by another program")) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QString::fromStdString(device))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QString::number(pid) + " (talmaro-cli)")) << said[0].toStdString();
}

}  // namespace
}  // namespace talmaro::ui
