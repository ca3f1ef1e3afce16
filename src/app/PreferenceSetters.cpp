// The preferences in memory and in the defaults file, the menu setters with their check
// marks, and the company and number-of-plots prompts.
#include <cstdio>
#include <cstdlib>

#include "app/App.h"
#include "common/FixedText.h"
#include "plan/NameRules.h"

namespace talmaro {

// Keeps the preferences in memory, the defaults file and the menu check marks in step. Start-up
// sets the built-in values, which also clears the plan, the project count and the unsaved marks,
// and then reads the file over them. Later showCurrentChoices calls the setters without an
// argument, so they take the stored value and move the check mark. With an argument they store a
// menu choice, which the dispatcher then writes; setLanguage does its own writing. The two prompts
// store and write only an accepted answer.
void App::setBuiltInDefaults() {
    preferences = Preferences{};
    dataFile.directory().setDataProjectCount(0);
    display.resetState();
    dataSaved = true;
    plan.planSaved = true;
    quitRequested = false;
    clearPlan(plan);
}

void App::writePreferences() {
    writePreferencesFile(paths.defaultsFilePath, preferences, defaultsHeader);
}

// When the read fails, the preferences as they stand are written out, so a first start leaves a
// defaults file behind.
void App::readPreferences() {
    if (!readPreferencesFile(paths.defaultsFilePath, preferences, defaultsHeader)) {
        writePreferences();
        return;
    }
    // The language and the port serve as indexes before any setter limits them: a value
    // outside what the program knows is replaced by the built-in one.
    const Preferences builtIn;
    if (preferences.language < 0 || preferences.language > 4) preferences.language = builtIn.language;
    // Ports 1 to 40 are kept; 41 becomes the built-in port. The correction is made in memory, and
    // the file follows at the next writePreferences.
    if (preferences.comPort < 1 || preferences.comPort > 40) preferences.comPort = builtIn.comPort;
}

void App::setLineStyle(std::optional<int> code) {
    const int style = code.value_or(preferences.lineStyle);
    screen.menus.setChecked(menu::STYLE1, false);
    screen.menus.setChecked(menu::STYLE2, false);
    screen.menus.setChecked(menu::STYLE3, false);
    preferences.lineStyle = style;
    // Any code other than 2 or 5 checks STYLE1, while the preference keeps the code as given.
    screen.menus.setChecked(style == 2 ? menu::STYLE2 : style == 5 ? menu::STYLE3 : menu::STYLE1,
                            true);
    if (display.plotShown) {
        display.clearGraph();
        display.redrawPlot();
    }
}

void App::toggleGrid() {
    gridShown = !gridShown;
    screen.graph.gridShown = gridShown;
    screen.graph.changed();
    screen.menus.setChecked(menu::GRID, gridShown);
}

void App::setLanguage(std::optional<int> index) {
    int language = index.value_or(preferences.language);
    if (language < 0) language = 0;
    if (language > 4) language = 4;
    for (int item = menu::ENGELS; item <= menu::SPAANS; ++item)
        screen.menus.setChecked(item, item == menu::ENGELS + language);
    // The check marks are already set by now, so start-up, which passes the current language,
    // stops here without reading the language file a second time.
    if (language == preferences.language) return;
    person.setBusyCursor(true);
    preferences.language = language;
    writePreferences();
    if (loadLanguage()) {
        applyLanguage();
        display.showHeaderFields();
        setForceAxis();
    }
    person.setBusyCursor(false);
}

// The count is held between 1 and 10, and a limited value is written back at once: a stored 12
// becomes 10 in memory and in the file. A count of 1 checks EEN itself, hence the minus one below.
void App::setDefaultPensPerPlot(std::optional<int> count) {
    int n = count.value_or(preferences.defaultPensPerPlot);
    if (n > 10) {
        n = 10;
        preferences.defaultPensPerPlot = n;
        writePreferences();
    }
    if (n < 1) {
        n = 1;
        preferences.defaultPensPerPlot = n;
        writePreferences();
    }
    preferences.defaultPensPerPlot = n;
    for (int item = menu::EEN; item <= menu::TWINTIG; ++item)
        screen.menus.setChecked(item, item == menu::EEN + n - 1);
}

void App::setDefaultPenSpeed(std::optional<int> speed) {
    int n = speed.value_or(preferences.defaultPenSpeed);
    if (n > 5) {
        n = 5;
        preferences.defaultPenSpeed = n;
        writePreferences();
    }
    preferences.defaultPenSpeed = n;
    for (int item = menu::CM1; item <= menu::CM5; ++item)
        screen.menus.setChecked(item, item == menu::CM1 + n - 1);
}

// Cancel or an empty answer leaves the company unchanged; an invalid name beeps and asks again.
// What is stored is the normalised name, not the text as typed.
void App::companyPrompt() {
    const std::string text = texts[124] + ":   [" + preferences.company.substr(0, 8) + "]";
    for (;;) {
        const std::optional<std::string> answer = person.prompt(text, 8);
        if (!answer || answer->empty()) return;
        const NormalisedName name = normaliseName(*answer);
        if (name.valid) {
            preferences.company = name.name;
            writePreferences();
            return;
        }
        person.beep();
    }
}

void App::plotCountPrompt() {
    char number[16];
    // The number is padded to three places, so 50 shows as "[ 50]".
    std::snprintf(number, sizeof number, "%3d", preferences.defaultPlotCount);
    const std::string text = texts[125] + ":    [" + number + "]";
    for (;;) {
        const std::optional<std::string> answer = person.prompt(text, 3);
        if (!answer || answer->empty()) return;
        const std::optional<long> value = leadingInteger(*answer);
        if (value && *value >= 1 && *value <= 1500) {
            preferences.defaultPlotCount = static_cast<int>(*value);
            writePreferences();
            return;
        }
        person.beep();
    }
}

}  // namespace talmaro
