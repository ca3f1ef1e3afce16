// A logger whose device goes away and comes back under the same name (a USB adapter pulled
// out and plugged in again; here the emulator's terminal made anew): the next command reaches
// it at the first try.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "common/SystemClock.h"
#include "emulator/LoggerEmulator.h"
#include "emulator/PenProjectLoader.h"
#include "emulator/PtyServer.h"
#include "ui/DesktopApp.h"
#include "ui/MainWindow.h"

namespace talmaro::ui {
namespace {

TEST(ReplugTest, TheFirstCommandAfterTheDeviceCameBackSucceeds) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string link = home.path().toStdString() + "/logger";
    emulator::LoggerEmulator logger;
    std::string error;
    auto server = std::make_unique<emulator::PtyServer>(logger);
    ASSERT_TRUE(server->open(link, error)) << error;
    server->start();
    const AppPaths paths = AppPaths::underHome(home.path().toStdString());
    QDir().mkpath(QString::fromStdString(paths.settingsDir));
    std::ofstream(paths.settingsDir + "/ports.txt") << "1\t" << link << "\n";
    RealClock clock;
    DesktopApp desktop(paths, std::string(TALMARO_LANG_DIR) + "/..", clock);
    desktop.app().splashSeconds = 0;
    ASSERT_TRUE(desktop.start());

    // Identify, with what the program said: the status panel's text, or a message box.
    QStringList said;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said << "message: " + box->text();
            box->accept();
        } else if (modal && modal->objectName() == "SXSYSTEM") {
            const QString shown = modal->findChild<QPlainTextEdit*>("SXSYSTEM_SYSTEMINFO")->toPlainText();
            if (shown.isEmpty()) return;
            said << "status";
            static_cast<QDialog*>(modal)->accept();
        }
    });
    timer.start();
    QAction* identify = desktop.window()->menuAction(menu::IDENTIFYSX);
    identify->trigger();
    ASSERT_EQ(said, QStringList{"status"});

    // The device goes away while the program is idle, and comes back under the same name.
    server->stop();
    server.reset();
    server = std::make_unique<emulator::PtyServer>(logger);
    ASSERT_TRUE(server->open(link, error)) << error;
    server->start();
    said.clear();
    identify->trigger();
    EXPECT_EQ(said, QStringList{"status"}) << said.join(" | ").toStdString();
    server->stop();
}

}  // namespace
}  // namespace talmaro::ui
