#pragma once
// What Load file does once a delivered example is chosen: import it and show its first plot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/App.h"
#include "data/PenFile.h"

namespace talmaro::ui {

inline void importExample(App& app, const std::string& name) {
    std::ifstream in(std::string(TALMARO_LANG_DIR) + "/../examples/" + name, std::ios::binary);
    ASSERT_TRUE(app.dataFile.openDataFile(DataFileMode::write));
    app.display.resetDisplay();
    ASSERT_EQ(readPenFile(in, app.dataFile, app.display, nullptr), 0);
    app.dataFile.close();
    app.dataFile.directory().setDataProjectCount(1);
    app.display.showLoadedProject();
}

}  // namespace talmaro::ui
