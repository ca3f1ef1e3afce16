#pragma once
// What Load file does once a delivered example is chosen: import it and show its first plot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/App.h"
#include "data/PenFile.h"

namespace talmaro::ui {

// Imports the .pen file at `path` as Load file does and shows its first plot.
inline void importPenFile(App& app, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(app.dataFile.openDataFile(DataFileMode::write));
    app.display.resetDisplay();
    ASSERT_EQ(readPenFile(in, app.dataFile, app.display, nullptr), 0);
    app.dataFile.close();
    app.dataFile.directory().setDataProjectCount(1);
    app.display.showLoadedProject();
}

// A delivered example from examples/.
inline void importExample(App& app, const std::string& name) {
    importPenFile(app, std::string(TALMARO_LANG_DIR) + "/../examples/" + name);
}

}  // namespace talmaro::ui
