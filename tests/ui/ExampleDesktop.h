#pragma once
// Helpers of the widget tests that open a delivered example in the desktop program.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/App.h"
#include "data/PenFile.h"

namespace talmaro::ui::test {

// What Load file does once the file is chosen: import examples/`name` and show its first plot.
inline void loadExample(App& app, const std::string& name) {
    std::ifstream in(std::string(TALMARO_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    ASSERT_TRUE(app.dataFile.openDataFile(DataFileMode::write));
    app.display.resetDisplay();
    ASSERT_EQ(readPenFile(in, app.dataFile, app.display, nullptr), 0);
    app.dataFile.close();
    app.dataFile.directory().setDataProjectCount(1);
    app.display.showLoadedProject();
}

// Saves a picture of `widget` as `name` in the folder TALMARO_SCREENSHOTS names, if it does.
inline void shootIfAsked(QWidget& widget, const char* name) {
    if (const char* dir = std::getenv("TALMARO_SCREENSHOTS")) widget.grab().save(QString(dir) + "/" + name);
}

}  // namespace talmaro::ui::test
