#pragma once
// The menu bar HEADER of the main window as the program sees it: every menu, submenu, item
// and separator numbered in one sequence from 2, with its label, dimmed state and check mark.
// The desktop window shows this model; tests read it.
#include <string>
#include <vector>

namespace talmaro {

// Menu-bar numbers. Names follow the program's resource names; the two CLOSE items are told
// apart by their menu.
namespace menu {
constexpr int HEADER = 1;  // the menu bar itself, as the handle of a menu event
constexpr int FILES = 2, LOAD = 3, PROJ_DEL = 4, SAVE = 5, CLOSE = 6, SEPARATOR_9 = 7,
              AFDRUKKEN = 8, SUBMENU = 9, GRAPH = 10, LIST = 11, SEPARATOR_4 = 12, LEAVE = 13;
constexpr int RESULTS = 14, PREVPLOT = 15, NEXTPLOT = 16, SEPARATOR_10 = 17, LINESTYLE = 18,
              SUBMENU_2 = 19, STYLE1 = 20, STYLE2 = 21, STYLE3 = 22, GRID = 23,
              SEPARATOR_12 = 24, SCRLIST = 25, SEPARATOR_13 = 26, PLOTINFO = 27;
constexpr int PLAN = 28, EDITPLAN = 29, LOADPLAN = 30, PLAN_DEL = 31, SAVEPLAN = 32,
              PLAN_CLOSE = 33, SEPARATOR = 34, VOORKEUR = 35, SUBMENU_3 = 36, FIRMA = 37,
              NRPLOTSDEF = 38, NR = 39, SUBMENU_4 = 40;
constexpr int EEN = 41;      // pens per plot 1 .. 20 are items 41 .. 60
constexpr int TWINTIG = 60;
constexpr int SPEED = 61, SUBMENU_5 = 62;
constexpr int CM1 = 63;      // speed 1 .. 5 cm/s are items 63 .. 67
constexpr int CM5 = 67;
constexpr int CONEDEF = 68;
constexpr int SYSTEM = 69, PROGPROJ = 70, READ = 71, CLEARMEM = 72, SEPARATOR_2 = 73,
              IDENTIFYSX = 74;
constexpr int OPTIONS = 75, LANGUAGE = 76, SUBMENU_6 = 77;
constexpr int ENGELS = 78, DUITS = 79, NEDERL = 80, FRANS = 81, SPAANS = 82;
constexpr int COMMPORT = 83, SEPARATOR_3 = 84, INFO = 85;
// Options: the force axis fitted to the data (checked) or at the fixed full scale. Numbered
// after the rest, shown before the separator of the Options menu.
constexpr int XFIT = 86;
constexpr int FIRST = 2, LAST = 86;
}  // namespace menu

enum class MenuKind {
    Menu,       // a menu of the bar
    Item,       // an item that can be chosen
    Submenu,    // the submenu carried by the item before it
    Separator,
};

struct MenuEntry {
    int number = 0;
    std::string name;      // resource name, also the object name in the window
    MenuKind kind = MenuKind::Item;
    int parent = 0;        // number of the menu or submenu holding it (0 for menus)
    int uiText = -1;       // UI text of the label, or -1 for a fixed label
    std::string label;     // Latin-1
    bool dimmed = false;
    bool checked = false;
    // Keys that choose the item from anywhere in the window, the first one shown in the menu
    // ("Ctrl+O", "Alt+Left", "PgUp", "F1").
    std::vector<std::string> shortcuts;
};

class MenuBar {
public:
    MenuBar();

    // Every entry in the order the menus show them.
    const std::vector<MenuEntry>& entries() const { return entries_; }
    const MenuEntry& entry(int number) const;

    bool isDimmed(int number) const { return entry(number).dimmed; }
    bool isChecked(int number) const { return entry(number).checked; }
    // Each setter returns whether the state changed.
    bool setDimmed(int number, bool dimmed);
    bool setChecked(int number, bool checked);
    void setLabel(int number, const std::string& label);

    // The whole bar dimmed (during the splash) or usable.
    bool barDimmed() const { return barDimmed_; }
    void setBarDimmed(bool dimmed) {
        if (dimmed == barDimmed_) return;
        barDimmed_ = dimmed;
        ++revision_;
    }

    // Counts state changes, so that a view redraws only what changed.
    int revision() const { return revision_; }

private:
    MenuEntry& mutableEntry(int number);
    std::vector<MenuEntry> entries_;
    std::vector<int> position_;  // index into entries_ of each number from FIRST
    bool barDimmed_ = false;
    int revision_ = 0;
};

}  // namespace talmaro
