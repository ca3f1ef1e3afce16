/*
 * Builds the menu bar from one constant table and keeps its changing state. The constructor copies
 * the rows in shown order into entries_ and notes in position_ where each number landed, so
 * lookups by number work even where the shown order departs from the numbering. The setters go
 * through that lookup and bump revision_ only on a real change, so a repeated call with the same
 * state leaves the revision alone.
 */
#include "view/MenuBar.h"

#include <string>

namespace talmaro {

namespace {

// parent is the number of the row this one hangs under, 0 for a menu of the bar itself. A submenu
// is a row of its own between an item and its children: GRAPH (10) hangs under SUBMENU (9), which
// hangs under AFDRUKKEN (8). uiText is -1 for separators, submenus and rows with a fixedLabel.
struct Row {
    int number;
    const char* name;
    MenuKind kind;
    int parent;
    int uiText;
    const char* fixedLabel;
};

constexpr MenuKind M = MenuKind::Menu, I = MenuKind::Item, S = MenuKind::Submenu,
                   X = MenuKind::Separator;

// The menu bar in the order it is shown (the numbering order, XFIT apart).
const Row kRows[] = {
    {2, "FILES", M, 0, 133, ""},
    {3, "LOAD", I, 2, 143, ""},
    {4, "PROJ_DEL", I, 2, 190, ""},
    {5, "SAVE", I, 2, 144, ""},
    {6, "CLOSE", I, 2, 186, ""},
    {7, "SEPARATOR_9", X, 2, -1, ""},
    {8, "AFDRUKKEN", I, 2, 187, ""},
    {9, "SUBMENU", S, 8, -1, ""},
    {10, "GRAPH", I, 9, 145, ""},
    {11, "LIST", I, 9, 148, ""},
    {12, "SEPARATOR_4", X, 2, -1, ""},
    {13, "LEAVE", I, 2, 136, ""},
    {14, "RESULTS", M, 0, 134, ""},
    {15, "PREVPLOT", I, 14, 55, ""},
    {16, "NEXTPLOT", I, 14, 54, ""},
    {17, "SEPARATOR_10", X, 14, -1, ""},
    {18, "LINESTYLE", I, 14, 156, ""},
    {19, "SUBMENU_2", S, 18, -1, ""},
    {20, "STYLE1", I, 19, 43, ""},
    {21, "STYLE2", I, 19, 45, ""},
    {22, "STYLE3", I, 19, 47, ""},
    {23, "GRID", I, 14, 157, ""},
    {24, "SEPARATOR_12", X, 14, -1, ""},
    {25, "SCRLIST", I, 14, 147, ""},
    {26, "SEPARATOR_13", X, 14, -1, ""},
    {27, "PLOTINFO", I, 14, 146, ""},
    {28, "PLAN", M, 0, 130, ""},
    {29, "EDITPLAN", I, 28, 141, ""},
    {30, "LOADPLAN", I, 28, 182, ""},
    {31, "PLAN_DEL", I, 28, 190, ""},
    {32, "SAVEPLAN", I, 28, 183, ""},
    {33, "PLAN_CLOSE", I, 28, 186, ""},
    {34, "SEPARATOR", X, 28, -1, ""},
    {35, "VOORKEUR", I, 28, 135, ""},
    {36, "SUBMENU_3", S, 35, -1, ""},
    {37, "FIRMA", I, 36, 151, ""},
    {38, "NRPLOTSDEF", I, 36, 152, ""},
    {39, "NR", I, 36, 153, ""},
    {40, "SUBMENU_4", S, 39, -1, ""},
    {41, "EEN", I, 40, -1, "1"},
    {42, "TWEE", I, 40, -1, "2"},
    {43, "DRIE", I, 40, -1, "3"},
    {44, "VIER", I, 40, -1, "4"},
    {45, "VIJF", I, 40, -1, "5"},
    {46, "ZES", I, 40, -1, "6"},
    {47, "ZEVEN", I, 40, -1, "7"},
    {48, "ACHT", I, 40, -1, "8"},
    {49, "NEGEN", I, 40, -1, "9"},
    {50, "TIEN", I, 40, -1, "10"},
    {51, "ELF", I, 40, -1, "11"},
    {52, "TWAALF", I, 40, -1, "12"},
    {53, "DERTIEN", I, 40, -1, "13"},
    {54, "VEERTIEN", I, 40, -1, "14"},
    {55, "VIJFTIEN", I, 40, -1, "15"},
    {56, "ZESTIEN", I, 40, -1, "16"},
    {57, "ZEVENTIEN", I, 40, -1, "17"},
    {58, "ACHTTIEN", I, 40, -1, "18"},
    {59, "NEGENTIEN", I, 40, -1, "19"},
    {60, "TWINTIG", I, 40, -1, "20"},
    {61, "SPEED", I, 36, 154, ""},
    {62, "SUBMENU_5", S, 61, -1, ""},
    {63, "1CM", I, 62, -1, "1 cm/s"},
    {64, "2CM", I, 62, -1, "2 cm/s"},
    {65, "3CM", I, 62, -1, "3 cm/s"},
    {66, "4CM", I, 62, -1, "4 cm/s"},
    {67, "5CM", I, 62, -1, "5 cm/s"},
    {68, "CONEDEF", I, 36, 155, ""},
    {69, "SYSTEM", M, 0, 129, ""},
    {70, "PROGPROJ", I, 69, 139, ""},
    {71, "READ", I, 69, 140, ""},
    {72, "CLEARMEM", I, 69, 138, ""},
    {73, "SEPARATOR_2", X, 69, -1, ""},
    {74, "IDENTIFYSX", I, 69, 137, ""},
    {75, "OPTIONS", M, 0, 185, ""},
    {76, "LANGUAGE", I, 75, 150, ""},
    {77, "SUBMENU_6", S, 76, -1, ""},
    {78, "ENGELS", I, 77, -1, "English"},
    {79, "DUITS", I, 77, -1, "Deutsch"},
    {80, "NEDERL", I, 77, -1, "Nederlands"},
    {81, "FRANS", I, 77, -1, "Fran\xE7" "ais"},
    {82, "SPAANS", I, 77, -1, "Espa\xF1" "ol"},
    {83, "COMMPORT", I, 75, 39, ""},
    {86, "XFIT", I, 75, 4, ""},
    {84, "SEPARATOR_3", X, 75, -1, ""},
    {85, "INFO", I, 75, 149, ""},
};

// The keys of the items that have them.
struct Keys {
    int number;
    std::vector<std::string> keys;
};

const std::vector<Keys>& shortcutKeys() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<Keys> keys = {
        {menu::LOAD, {"Ctrl+O"}},
        {menu::GRAPH, {"Ctrl+P"}},
        {menu::PREVPLOT, {"PgUp", "Alt+Left"}},
        {menu::NEXTPLOT, {"PgDown", "Alt+Right"}},
        {menu::INFO, {"F1"}},
    };
    return keys;
}

}  // namespace

MenuBar::MenuBar() {
    // Each number from FIRST to LAST needs a row in kRows, since the lookups use the slot as an
    // index without testing for the -1 it starts with.
    position_.assign(static_cast<size_t>(menu::LAST - menu::FIRST + 1), -1);
    for (const Row& row : kRows) {
        MenuEntry e;
        e.number = row.number;
        e.name = row.name;
        e.kind = row.kind;
        e.parent = row.parent;
        e.uiText = row.uiText;
        e.label = row.fixedLabel;
        // Pens per plot is limited to 10: the items 11 to 20 are shown but cannot be chosen.
        e.dimmed = row.number > menu::EEN + 9 && row.number <= menu::TWINTIG;
        // Taken before the push, the size is the index the entry is about to get. XFIT (86) lands
        // at 82 and SEPARATOR_3 (84) after it at 83.
        position_[static_cast<size_t>(row.number - menu::FIRST)] = static_cast<int>(entries_.size());
        entries_.push_back(e);
    }
    // Has to follow the loop, because mutableEntry needs position_ and entries_ filled.
    for (const Keys& k : shortcutKeys()) mutableEntry(k.number).shortcuts = k.keys;
}

// A number out of range gives a shared default entry instead of an error.
const MenuEntry& MenuBar::entry(int number) const {
    static const MenuEntry none;
    if (number < menu::FIRST || number > menu::LAST) return none;
    return entries_[static_cast<size_t>(position_[static_cast<size_t>(number - menu::FIRST)])];
}

// Out of range, the caller gets a scratch entry that is reset on each such call, so nothing
// written to it carries over to the next.
MenuEntry& MenuBar::mutableEntry(int number) {
    static MenuEntry scratch;
    if (number < menu::FIRST || number > menu::LAST) return scratch = MenuEntry{};
    return entries_[static_cast<size_t>(position_[static_cast<size_t>(number - menu::FIRST)])];
}

// Returns whether the state changed; an unknown number, recognised by its entry's number 0, counts
// as no change.
bool MenuBar::setDimmed(int number, bool dimmed) {
    MenuEntry& e = mutableEntry(number);
    if (e.number == 0 || e.dimmed == dimmed) return false;
    e.dimmed = dimmed;
    ++revision_;
    return true;
}

// Touches this one entry and leaves its neighbours alone, so where just one item of a group may be
// checked, the caller has to uncheck the others.
bool MenuBar::setChecked(int number, bool checked) {
    MenuEntry& e = mutableEntry(number);
    if (e.number == 0 || e.checked == checked) return false;
    e.checked = checked;
    ++revision_;
    return true;
}

// Replaces the label taken from the table, which is empty for rows that have a uiText.
void MenuBar::setLabel(int number, const std::string& label) {
    MenuEntry& e = mutableEntry(number);
    if (e.number == 0 || e.label == label) return;
    e.label = label;
    ++revision_;
}

}  // namespace talmaro
