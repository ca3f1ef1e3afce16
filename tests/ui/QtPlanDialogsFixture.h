#pragma once
// The plan dialogs in their Qt windows on the delivered example plan, with the texts of one
// language file: what the widget tests of the plan dialogs share.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/LanguageFile.h"
#include "settings/Preferences.h"
#include "common/DateKeeper.h"
#include "common/SystemClock.h"
#include "plan/PlanFile.h"
#include "support/ScriptedInteraction.h"
#include "ui/ConeDialogs.h"
#include "ui/PlanEditorDialog.h"
#include "ui/PlotNamesDialog.h"
#include "ui/ProjectSelectionDialog.h"

namespace talmaro::ui {

class QtPlanDialogsFixture {
protected:
    explicit QtPlanDialogsFixture(const std::string& language = "en") : date(clock) {
        EXPECT_TRUE(loadLanguageFile(std::string(TALMARO_LANG_DIR) + "/" + language + ".txt",
                                     texts, person));
        EXPECT_EQ(loadPlanFile(std::string(TALMARO_LANG_DIR) + "/../examples/field-day.pla",
                               planFileHeader(), *plan),
                  PlanLoadResult::loaded);
    }
    PlanDialogsContext context() {
        return {
            *plan, preferences, texts, person, date, [] {}, {selection, editor, plotNames, cones}};
    }

    std::unique_ptr<Plan> plan = std::make_unique<Plan>();
    Preferences preferences;
    UiTexts texts;
    test::ScriptedInteraction person;
    RealClock clock;
    DateKeeper date;
    QtProjectSelectionView selection;
    QtPlanEditorView editor;
    QtPlotNamesView plotNames;
    QtConeDialogsView cones;
};

}  // namespace talmaro::ui
