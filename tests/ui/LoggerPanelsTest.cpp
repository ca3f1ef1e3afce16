// The logger menu in the desktop program against the emulated logger on a pseudo-terminal:
// the status panel and the wait panel during a download. With TALMARO_SCREENSHOTS=dir it
// saves both for the documentation.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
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

// Sets up the whole chain for each test: an emulated logger, a server offering it on a
// pseudo-terminal, and a desktop whose ports file names that terminal. The order in SetUp matters,
// as the device path is known only once the server is open and the ports file must be there before
// the desktop starts.
class LoggerPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // Both projects go into the one logger, which is why reading it out later leads to two
        // save dialogs.
        for (const char* name : {"broadbalk-2023.pen", "wageningen-2cm2.pen"}) {
            std::string error;
            auto loaded = emulator::loadPenProject(
                std::string(TALMARO_LANG_DIR) + "/../examples/" + name, error);
            ASSERT_TRUE(loaded) << error;
            logger.addProject(loaded->project);
        }
        std::string error;
        ASSERT_TRUE(server.open("", error)) << error;
        server.start();
        // Port 1 is the emulator's terminal.
        const AppPaths paths = AppPaths::underHome(home.path().toStdString());
        // An ofstream does not create folders, so the settings folder is made first. The stream
        // below is a temporary, so the file is written and closed at the end of its statement.
        QDir().mkpath(QString::fromStdString(paths.settingsDir));
        std::ofstream(paths.settingsDir + "/ports.txt") << "1\t" << server.devicePath() << "\n";
        desktop = std::make_unique<DesktopApp>(paths, std::string(TALMARO_LANG_DIR) + "/..", clock);
        desktop->app().splashSeconds = 0;
        ASSERT_TRUE(desktop->start());
        desktop->window()->resize(1180, 780);
    }
    void TearDown() override {
        // The desktop goes first, so the terminal it talks to is still served while it shuts down.
        desktop.reset();
        server.stop();
    }
    // Every 100 ms: hands the top modal dialog to `handle`, which returns whether it closed it.
    void whileModal(const std::function<bool(QWidget*)>& handle) {
        // A modal dialog keeps the triggering call waiting in an event loop of its own, and this
        // timer fires inside that loop. The result of `handle` does not stop the timer: a dialog
        // left open is handed over again at the next tick. Call this once per test, as each call
        // adds another connection.
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [handle] {
            if (QWidget* modal = QApplication::activeModalWidget()) handle(modal);
        });
        timer.start();
    }
    static void shoot(QWidget* widget, const char* name) {
        if (const char* dir = std::getenv("TALMARO_SCREENSHOTS"))
            widget->grab().save(QString(dir) + "/" + name);
    }

    // Members are destroyed from the last to the first, so the server goes before the logger it
    // refers to, and the home folder is removed last.
    QTemporaryDir home;
    RealClock clock;
    emulator::LoggerEmulator logger;
    emulator::PtyServer server{logger};
    std::unique_ptr<DesktopApp> desktop;
    QTimer timer;
};

TEST_F(LoggerPanelsTest, IdentifyShowsTheStatusPanel) {
    QString shown;
    whileModal([&](QWidget* modal) {
        if (modal->objectName() != "SXSYSTEM") {
            // An unexpected message box is recorded as a failure and still closed, since otherwise
            // trigger() would never return.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) { ADD_FAILURE() << box->text().toStdString(); box->accept(); }
            return false;
        }
        shown = modal->findChild<QPlainTextEdit*>("SXSYSTEM_SYSTEMINFO")->toPlainText();
        if (shown.isEmpty()) return false;  // still asking the logger
        shoot(modal, "logger-status.png");
        static_cast<QDialog*>(modal)->accept();
        return true;
    });
    QAction* identify = desktop->window()->menuAction(menu::IDENTIFYSX);
    ASSERT_TRUE(identify->isEnabled());
    // Returns only after the handler has closed the panel, so `shown` is filled by the next line.
    identify->trigger();
    EXPECT_TRUE(shown.contains("12002507")) << shown.toStdString();
    EXPECT_EQ(shown.count('\n'), 4);
}

TEST_F(LoggerPanelsTest, ReadDataShowsTheWaitPanelAndOffersOneSaveDialogPerProject) {
    int saveDialogs = 0;
    bool shotTaken = false;
    QString report;
    const QString target = home.path() + "/saved";
    QDir().mkpath(target);
    whileModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Counts ticks that met a file dialog. This equals the number of dialogs because each
            // is accepted in the same tick.
            ++saveDialogs;
            dialog->setDirectory(target);  // the proposed name is kept
            // Called by name through the meta-object because QFileDialog declares accept()
            // protected.
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        }
        // The picture waits until the download is past penetration 12, so that it shows one under
        // way. The flag keeps later ticks from replacing it.
        if (modal->objectName() == "WAITPANEL" && !shotTaken &&
            desktop->app().dataFile.currentPenetration > 12) {
            shoot(modal, "wait-panel.png");
            shotTaken = true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The report of what was saved, with the offer to show the first project.
            report = box->text();
            // Only the report ends with this text; another message box, such as an error, is
            // recorded as a failure with its wording.
            if (!report.endsWith(QString::fromLatin1(desktop->app().texts[17].c_str())))
                ADD_FAILURE() << box->text().toStdString();
            shoot(modal, "read-data-report.png");
                    for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole) button->click();
        }
        return false;
    });
    desktop->window()->menuAction(menu::READ)->trigger();
    EXPECT_EQ(saveDialogs, 2);
    EXPECT_TRUE(shotTaken);
    EXPECT_TRUE(report.contains("BROADBLK.pen")) << report.toStdString();
    EXPECT_TRUE(report.contains(target)) << report.toStdString();
    // Yes showed the first project as Load file does.
    EXPECT_EQ(desktop->app().dataFile.dataProjectCount(), 1);
    EXPECT_TRUE(desktop->app().display.plotShown);
    EXPECT_TRUE(desktop->app().dataSaved);
    EXPECT_TRUE(QFileInfo::exists(target + "/BROADBLK.pen"));
    EXPECT_TRUE(QFileInfo::exists(target + "/DROEVEND.pen"));
}

// Every save dialog cancelled: the person is told that nothing was saved, and the data wait
// to be saved.
TEST_F(LoggerPanelsTest, ReadDataWithEverySaveCancelledSaysNothingWasSaved) {
    QStringList boxes;
    // Other modal widgets, the wait panel among them, are left alone, so the download runs to its
    // end.
    whileModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            QMetaObject::invokeMethod(dialog, "reject");
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->buttons().constFirst()->click();
        }
        return false;
    });
    desktop->window()->menuAction(menu::READ)->trigger();
    // Fatal on purpose: boxes[0] below needs an entry. Exactly one box also means that two
    // cancelled dialogs give one message, not one each.
    ASSERT_EQ(boxes.size(), 1) << boxes.join("|").toStdString();
    EXPECT_TRUE(boxes[0].startsWith("No project was saved.")) << boxes[0].toStdString();
    EXPECT_FALSE(desktop->app().dataSaved);
    // The leading "* " in the title goes with dataSaved being false.
    EXPECT_TRUE(desktop->window()->windowTitle().startsWith("* "));
}

}  // namespace
}  // namespace talmaro::ui
