// The default-cone dialog and the user-cone editor: what the default becomes on OK, that
// edited user cones last only with OK, and that the defaults file is written however the
// dialog ends.
#include <gtest/gtest.h>

#include "plan/ConeTypes.h"
#include "plan/PlanDialogsFixture.h"

namespace talmaro::test {
namespace {

class ConeDialogsTest : public PlanDialogsFixture {
protected:
    void choose() { chooseDefaultCone(context()); }
    // USERFORMS confirmed with these sizes (stored area, angle) for cones 10 and 11.
    void userConesConfirmed(int area10, int angle10, int area11, int angle11) {
        cones.userCones.push_back(
            UserConeRings{coneAreaRingIndex(area10), angle10, coneAreaRingIndex(area11), angle11});
    }
};

const std::string kUserZero = " 0.0  cm\xB2  0\xB0";

TEST_F(ConeDialogsTest, TheBuiltInStateShowsTheUserConesAtZeroAndTheDefaultSelected) {
    preferences.defaultConeType = 7;
    cones.script.push_back([](DefaultConeFlow& flow) { flow.cancelPressed(); });
    choose();
    EXPECT_EQ(cones.opened.title, "T128");
    EXPECT_EQ(cones.opened.okText, "T178");
    ASSERT_EQ(cones.opened.cones.size(), 11u);
    EXPECT_EQ(cones.opened.cones[0], fixedConeText(1));
    EXPECT_EQ(cones.opened.cones[9], kUserZero);
    EXPECT_EQ(cones.opened.cones[10], kUserZero);
    EXPECT_EQ(cones.opened.selected, 6);
    EXPECT_TRUE(cones.closed);
}

TEST_F(ConeDialogsTest, OkMakesTheSelectedConeTheDefaultWithItsSizesAndWritesTheFile) {
    cones.script.push_back([](DefaultConeFlow& flow) {
        flow.coneSelected(5);
        flow.okPressed();
    });
    choose();
    EXPECT_EQ(preferences.defaultConeType, 6);
    EXPECT_EQ(preferences.defaultConeArea, 18);
    EXPECT_EQ(preferences.defaultConeAngle, 30);
    EXPECT_EQ(preferencesWritten, 1);
}

TEST_F(ConeDialogsTest, AUserConeChosenAndEditedInTheSameDialogGivesItsNewSizes) {
    userConesConfirmed(0, 0, 25, 45);
    cones.script.push_back([](DefaultConeFlow& flow) {
        flow.coneSelected(10);
        flow.editPressed();
        flow.okPressed();
    });
    choose();
    EXPECT_EQ(preferences.defaultConeType, 11);
    EXPECT_EQ(preferences.userCone11Area, 25);
    EXPECT_EQ(preferences.userCone11Angle, 45);
    EXPECT_EQ(preferences.defaultConeArea, 25);
    EXPECT_EQ(preferences.defaultConeAngle, 45);
    // The list shows the edited cone and keeps the selection noted before the editor.
    EXPECT_EQ(cones.cones[10], " 2.5  cm\xB2 45\xB0");
    EXPECT_EQ(cones.selected, 10);
}

// However the default-cone dialog is left without OK, edited user cones are dropped and the
// defaults file is still written.
TEST_F(ConeDialogsTest, CancelOrTheCloseBoxKeepsThePreferencesButWritesTheFile) {
    for (const char* way : {"cancel", "close box"}) {
        SCOPED_TRACE(way);
        preferencesWritten = 0;
        userConesConfirmed(25, 45, 33, 60);
        cones.script.push_back([](DefaultConeFlow& flow) {
            flow.coneSelected(3);
            flow.editPressed();
            flow.cancelPressed();  // the window reports its close box as Cancel
        });
        const Preferences before = preferences;
        choose();
        EXPECT_EQ(preferences.userCone10Area, before.userCone10Area);
        EXPECT_EQ(preferences.userCone11Angle, before.userCone11Angle);
        EXPECT_EQ(preferences.defaultConeType, before.defaultConeType);
        EXPECT_EQ(preferencesWritten, 1);
    }
}

TEST_F(ConeDialogsTest, CancelInTheUserConeEditorKeepsTheWorkingSizes) {
    preferences.userCone10Area = 25;
    preferences.userCone10Angle = 45;
    cones.userCones.push_back(std::nullopt);
    cones.script.push_back([](DefaultConeFlow& flow) {
        flow.editPressed();
        flow.okPressed();
    });
    choose();
    EXPECT_EQ(preferences.userCone10Area, 25);
    EXPECT_EQ(preferences.userCone10Angle, 45);
    EXPECT_EQ(cones.cones[9], " 2.5  cm\xB2 45\xB0");
}

// The rings open on the working sizes; sizes that no ring item holds (from an edited
// defaults file) show as the next larger area or the nearest angle.
TEST_F(ConeDialogsTest, TheUserConeEditorOpensOnTheWorkingSizes) {
    struct Case {
        int area, angle, areaItem, angleItem;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{25, 45, 16, 45}, Case{99, 99, 90, 99},
                          Case{5, 30, 1, 30}, Case{150, 120, 90, 99}}) {
        SCOPED_TRACE(c.area);
        cones.forms.clear();
        preferences.userCone11Area = c.area;
        preferences.userCone11Angle = c.angle;
        cones.script.push_back([](DefaultConeFlow& flow) {
            flow.editPressed();
            flow.cancelPressed();
        });
        choose();
        ASSERT_EQ(cones.forms.size(), 1u);
        const UserConeForm& form = cones.forms[0];
        EXPECT_EQ(form.areaItems.size(), 91u);
        EXPECT_EQ(form.angleItems.size(), 100u);
        EXPECT_EQ(form.selected.area11, c.areaItem);
        EXPECT_EQ(form.selected.angle11, c.angleItem);
    }
}

}  // namespace
}  // namespace talmaro::test
