#pragma once
// Helpers of the widget tests that open a delivered example in the desktop program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/App.h"
#include "common/SystemClock.h"
#include "data/PenFile.h"
#include "ui/DesktopApp.h"
#include "ui/ExampleImport.h"
#include "ui/MainWindow.h"

namespace talmaro::ui::test {

// What Load file does once the file is chosen: import examples/`name` and show its first plot.
inline void loadExample(App& app, const std::string& name) { importExample(app, name); }

// Saves a picture of `widget` as `name` in the folder TALMARO_SCREENSHOTS names, if it does.
inline void shootIfAsked(QWidget& widget, const char* name) {
    if (const char* dir = std::getenv("TALMARO_SCREENSHOTS")) widget.grab().save(QString(dir) + "/" + name);
}

// The desktop program started on a fresh home folder, with a delivered example loaded by load().
class ExampleDesktopTest : public ::testing::Test {
protected:
    // Starts the program with the delivered files (lang/, examples/, translations/) of
    // `deliveredDir`, its window at the size of the screenshots.
    void startDesktop(const std::string& deliveredDir) {
        ASSERT_TRUE(home.isValid());
        desktop = std::make_unique<DesktopApp>(AppPaths::underHome(home.path().toStdString()), deliveredDir, clock);
        desktop->app().splashSeconds = 0;
        ASSERT_TRUE(desktop->start());
        desktop->window()->resize(1180, 780);
    }
    void load(const std::string& name) {
        loadExample(desktop->app(), name);
        pass();
    }
    // A pass of the main loop and a cursor tick, as the timers would run them.
    void pass() {
        desktop->app().menuTimerTick();
        desktop->pass(std::nullopt);
        desktop->app().display.cursorTick();
        desktop->window()->sync();
        QApplication::processEvents();
    }
    void shoot(QWidget& widget, const char* name) { shootIfAsked(widget, name); }

    QTemporaryDir home;
    RealClock clock;
    std::unique_ptr<DesktopApp> desktop;
};

}  // namespace talmaro::ui::test
