#pragma once
// The state of the main window MAIN and its legend panel PRESSURE as the program sets it:
// labels, texts, values, dimmed and visible flags, the plot ring, the legend slots, the menu
// bar and the graph. The desktop window mirrors it; tests read it directly.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "view/GraphModel.h"
#include "view/MenuBar.h"
#include "view/PenColours.h"

namespace talmaro {

enum class Control {
    MAIN_NEXTPLOT,
    MAIN_PREVPLOT,
    MAIN_AVERAGE,
    MAIN_PLOTNAME,
    MAIN_PROJECTNAME,
    MAIN_PLOTDATE,
    MAIN_CONEINDEX,
    MAIN_MOISTURE,
    MAIN_GPSCOOR,
    MAIN_SONDEXSTATUS,
    PRESSURE_DEPTH,
    PRESSURE_TEXTMSG_2,
};
constexpr int kControlCount = static_cast<int>(Control::PRESSURE_TEXTMSG_2) + 1;

// Resource name of a control, also its object name in the window.
const char* controlName(Control control);

struct ControlState {
    std::string label;     // caption or label (Latin-1)
    std::string text;      // text of a string display or text box
    std::string onText;    // toggle buttons: caption when on
    std::string offText;   // toggle buttons: caption when off
    double value = 0.0;    // numeric value, toggle state (0/1) or ring value
    bool dimmed = false;
    bool visible = true;
};

struct RingItem {
    std::string label;
    int value = 0;
};

struct LegendSlot {
    std::string name;            // what the row stands for; empty: its penetration number
    std::string label;           // toggle label: the cursor value of the curve
    bool on = false;             // toggle value
    bool dimmed = true;
    std::optional<Rgb> colour;   // swatch colour; empty = transparent
};

struct MainScreen {
    std::string title;           // the program's name and version
    std::string document;        // name of the file on screen; empty when none
    bool unsaved = false;        // downloaded data that are not saved yet
    bool visible = false;
    MenuBar menus;
    std::array<ControlState, kControlCount> controls{};
    std::vector<RingItem> plotRing;          // MAIN_PLOTNAME: plot names with plot numbers
    std::array<LegendSlot, kLegendSlots> legend{};
    std::string legendTitle;                 // title of the PRESSURE panel
    std::string tabLabel;                    // label of its tab
    GraphModel graph;                        // MAIN_GRAPH
    int revision = 0;                        // bumped by changes outside menus and graph

    ControlState& control(Control c) { return controls[static_cast<size_t>(c)]; }
    const ControlState& control(Control c) const { return controls[static_cast<size_t>(c)]; }
    void changed() { ++revision; }
};

}  // namespace talmaro
