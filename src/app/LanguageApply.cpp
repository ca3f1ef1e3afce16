// Reading the chosen language and putting its texts on the main window.
#include "app/App.h"
#include "common/Version.h"
#include "settings/LanguageFile.h"

namespace talmaro {

// Reads the language file picked by preferences.language into texts, then copies those texts onto
// the main window. loadLanguage has to succeed before applyLanguage runs, because applyLanguage
// indexes texts without testing anything. languageLoaded drops to false before the read and rises
// only on success, so a failed read stays visible to startUp and shutDown, which both test it.
bool App::loadLanguage() {
    languageLoaded = false;
    if (!loadLanguageFile(languageFilePath(paths.settingsDir, preferences.language), texts, person))
        return false;
    languageLoaded = true;
    return true;
}

void App::applyLanguage() {
    screen.title = kMessageTitle + " " + versionText();
    // A negative uiText marks an entry without a text of its own, whose label is left as it is.
    // Index 0 still counts as a text.
    for (const MenuEntry& entry : screen.menus.entries())
        if (entry.uiText >= 0) screen.menus.setLabel(entry.number, texts[entry.uiText]);

    screen.control(Control::MAIN_NEXTPLOT).label = texts[54];
    screen.control(Control::MAIN_PREVPLOT).label = texts[55];
    ControlState& average = screen.control(Control::MAIN_AVERAGE);
    average.onText = texts[168];
    average.offText = texts[168];
    average.label = texts[168];
    screen.control(Control::PRESSURE_DEPTH).label = texts[171];
    screen.legendTitle = texts[169];
    screen.tabLabel = texts[169];
    screen.graph.xAxisName = texts[173];
    screen.graph.yAxisName = texts[175];
    screen.graph.changed();
    screen.control(Control::MAIN_PROJECTNAME).label = texts[56];
    screen.control(Control::MAIN_PLOTNAME).label = texts[65];
    screen.control(Control::MAIN_PLOTDATE).label = texts[200];
    screen.control(Control::MAIN_CONEINDEX).label = texts[201];
    screen.control(Control::MAIN_GPSCOOR).label = texts[202];
    screen.control(Control::MAIN_MOISTURE).label = texts[203];
    // What depends on the plot on screen: the legend tab, the average's row, the X axis.
    display.applyTexts();
    screen.changed();
}

}  // namespace talmaro
