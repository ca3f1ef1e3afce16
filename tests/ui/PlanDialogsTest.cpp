// The plan editor on the delivered example plan, offscreen: the selection, the editor and the
// plot names open in turn with their controls, and the person's clicks reach the flows. With
// TALMARO_SCREENSHOTS=dir it also saves the three dialogs as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "common/DateKeeper.h"
#include "common/SystemClock.h"
#include "plan/PlanEditor.h"
#include "plan/PlanFile.h"
#include "settings/LanguageFile.h"
#include "settings/Preferences.h"
#include "support/ScriptedInteraction.h"
#include "ui/ConeDialogs.h"
#include "ui/PlanDialogWidgets.h"
#include "ui/PlanEditorDialog.h"
#include "ui/PlotNamesDialog.h"
#include "ui/ProjectSelectionDialog.h"
#include "ui/QtPlanDialogsFixture.h"

namespace talmaro::ui {
namespace {

// Acts on the dialogs as they open: each step waits until the modal dialog on top is the one
// it names, then runs once. Whatever is still open after the time limit is closed, so a fault
// fails the test instead of hanging it.
class DialogScript {
public:
    // `dialog` is the object name of the window to wait for. A name may come back in a later step,
    // as when a dialog is on top again after the one above it closed.
    struct Step {
        QString dialog;
        std::function<void(QWidget&)> action;
    };
    // Build the script before the call that opens the first dialog, because that call blocks until
    // the dialogs are gone. The time limit counts from here and covers all steps together, not
    // each one.
    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    // True as soon as the last step has been handed to the event loop. A step whose dialog never
    // came to the top leaves it false, so tests check it after the dialogs have closed.
    bool finished() const { return next_ == steps_.size(); }

private:
    void poll() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) return;
        if (clock_.elapsed() > 10000) {
            ADD_FAILURE() << "still open: " << top->objectName().toStdString();
            // reject is called by name because `top` is known only as a QWidget, and queued so
            // that it runs after this poll has returned. Later polls do the same to the dialog
            // below, until the whole stack is closed.
            QMetaObject::invokeMethod(top, "reject", Qt::QueuedConnection);
            return;
        }
        // finished() comes first so that steps_[next_] is never read past the end. A dialog with
        // another name is simply waited out until the time limit.
        if (finished() || top->objectName() != steps_[next_].dialog) return;
        // Run after this poll returns: an action that opens the next dialog waits in its loop.
        QTimer::singleShot(0, top, [action = steps_[next_++].action, top] { action(*top); });
    }

    std::vector<Step> steps_;
    // Raised when a step is queued, before its action runs. An action that opens another dialog is
    // still inside its click when the next poll comes, and that poll must already look for the
    // following step.
    std::size_t next_ = 0;
    // The timer's slot uses `this`. As a member the timer ends with the script, so no poll can
    // reach a script that is gone.
    QTimer timer_;
    QElapsedTimer clock_;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing widget
// is reported by name and null is returned, so some callers below use the call alone as a check
// that the widget exists.
template <typename T>
T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Qt ignores click() on a disabled button. The dialog then stays open, and the script's time limit
// ends the test with a failure.
void click(QWidget& dialog, const char* name) {
    if (auto* button = child<QPushButton>(dialog, name)) button->click();
}

// processEvents lets pending layout and painting finish before the grab. It also lets the script
// poll, which starts nothing as long as the next step names a different dialog.
void shoot(QWidget& dialog, const char* file) {
    if (const char* dir = std::getenv("TALMARO_SCREENSHOTS")) {
        QApplication::processEvents();
        dialog.grab().save(QString(dir) + "/" + file);
    }
}

class PlanDialogsTest : public ::testing::Test, protected QtPlanDialogsFixture {};

TEST_F(PlanDialogsTest, TheEditorOpensOnTheExamplePlanWithItsControls) {
    // The plan is compared in the form of its file words, so a change to anything that the plan
    // file stores would show at the end.
    const std::vector<int> before = planFileWords(*plan, planFileHeader());
    DialogScript script({
        {"KIESPROJ",
         [](QWidget& dialog) {
             auto* list = child<QListWidget>(dialog, "KIESPROJ_LIST");
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->count(), 4);
             EXPECT_EQ(list->currentRow(), 3);
             EXPECT_EQ(list->item(0)->text(), "FLEVO-25");
             for (const char* name : {"KIESPROJ_EDIT_BUTTON", "KIESPROJ_NEW_BUTTON",
                                      "KIESPROJ_DEL_BUTTON", "KIESPROJ_CLOSE_BUTTON"})
                 EXPECT_TRUE(child<QPushButton>(dialog, name)->isVisible()) << name;
             shoot(dialog, "project-selection.png");
             // Edit works on the current row, which was the last one, 3. Row 0 is chosen first so
             // that the editor opens on FLEVO-25, as the next step expects.
             list->setCurrentRow(0);
             click(dialog, "KIESPROJ_EDIT_BUTTON");
         }},
        {"PROGPROJ",
         [](QWidget& dialog) {
             EXPECT_EQ(child<QLineEdit>(dialog, "PROGPROJ_PROJECTNAME")->text(), "FLEVO-25");
             EXPECT_EQ(child<QLineEdit>(dialog, "PROGPROJ_USERNAME")->text(), "FIELDLAB");
             EXPECT_EQ(child<QComboBox>(dialog, "PROGPROJ_CONUSTYPE")->count(), 11);
             EXPECT_EQ(child<QComboBox>(dialog, "PROGPROJ_PENSPEED")->currentIndex(), 1);
             auto* plots = child<QSpinBox>(dialog, "PROGPROJ_NROFPLOTS");
             EXPECT_EQ(plots->value(), 12);
             EXPECT_EQ(child<QSpinBox>(dialog, "PROGPROJ_NROFPENPERPLOT")->value(), 5);
             for (const char* name : {"PROGPROJ_MAXNUMMEROFPLOTS", "PROGPROJ_MAXNUMMEROFPENPERPLOT",
                                      "PROGPROJ_AVAILPENS", "PROGPROJ_PROJECTPENS"})
                 child<QLabel>(dialog, name);
             // The total is plots times penetrations per plot: 12 x 5 = 60.
             EXPECT_EQ(child<QLabel>(dialog, "PROGPROJ_PROJECTPENS")->text(), "60");
             // The two user cones are not defined: no "0.0 cm2 0" entries to choose.
             auto* cones = qobject_cast<QListView*>(child<QComboBox>(dialog, "PROGPROJ_CONUSTYPE")->view());
             ASSERT_NE(cones, nullptr);
             // The rows of the user cones are hidden in the list view, not removed. The box still
             // counts 11 entries, and a row keeps its place in the cone table.
             EXPECT_FALSE(cones->isRowHidden(8));
             EXPECT_TRUE(cones->isRowHidden(9));
             EXPECT_TRUE(cones->isRowHidden(10));
             for (const char* name : {"PROGPROJ_PLOTNAME", "PROGPROJ_CANCEL", "PROGPROJ_OKBUTTON"})
                 child<QPushButton>(dialog, name);
             shoot(dialog, "plan-editor.png");
             // Stepping a count reaches the flow: the total and the other maximum follow.
             plots->stepBy(1);
             // 13 plots x 5 = 65. The new total can be read at once because the spin box signals
             // its change during stepBy.
             EXPECT_EQ(child<QLabel>(dialog, "PROGPROJ_PROJECTPENS")->text(), "65");
             EXPECT_EQ(child<QLabel>(dialog, "PROGPROJ_MAXNUMMEROFPENPERPLOT")->text(), "20");
             // This click returns only after the names dialog has closed, so the PLOTNAMES step
             // runs while this action is still waiting here.
             click(dialog, "PROGPROJ_PLOTNAME");
         }},
        {"PLOTNAMES",
         [](QWidget& dialog) {
             EXPECT_EQ(child<QLineEdit>(dialog, "PLOTNAMES_PLOTNAME1")->text(), "A01");
             EXPECT_EQ(child<QLabel>(dialog, "PLOTNAMES_PLOTNR10")->text(), "010");
             EXPECT_FALSE(child<QPushButton>(dialog, "PLOTNAMES_PREVPLOTNAMES")->isEnabled());
             EXPECT_TRUE(child<QPushButton>(dialog, "PLOTNAMES_NEXTPLOTNAMES")->isEnabled());
             shoot(dialog, "plot-names.png");
             // A page holds ten plots, as number 010 in the last row shows. Plot 13 is therefore
             // row 3 of the second page, and row 4 would be plot 14, which does not exist and
             // stays hidden.
             click(dialog, "PLOTNAMES_NEXTPLOTNAMES");
             // The 13th plot, added by the step above, has its default name.
             EXPECT_EQ(child<QLineEdit>(dialog, "PLOTNAMES_PLOTNAME3")->text(), "PLOTX013");
             EXPECT_FALSE(child<QLineEdit>(dialog, "PLOTNAMES_PLOTNAME4")->isVisible());
             click(dialog, "PLOTNAMES_OKBUTTON");
         }},
        {"PROGPROJ", [](QWidget& dialog) { click(dialog, "PROGPROJ_CANCEL"); }},
        {"KIESPROJ", [](QWidget& dialog) { click(dialog, "KIESPROJ_CLOSE_BUTTON"); }},
    });
    // Returns when the selection dialog closes, so all five steps run inside this call. The names
    // were accepted with OK, but the editor around them is cancelled, and that must drop the names
    // and the added plot alike.
    editPlan(context());
    EXPECT_TRUE(script.finished());
    // Cancel left the plan as it was.
    EXPECT_EQ(planFileWords(*plan, planFileHeader()), before);
}

TEST_F(PlanDialogsTest, TheDefaultConeDialogTakesEditedUserConesWithOk) {
    int written = 0;
    PlanDialogsContext withStore = context();
    // Counts the requests to store the preferences in place of writing them. The counter is
    // captured by reference and must outlive the dialogs.
    withStore.storePreferences = [&written] { ++written; };
    DialogScript script({
        {"KIESKONUS",
         [](QWidget& dialog) {
             auto* list = child<QListWidget>(dialog, "KIESKONUS_LIST");
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->count(), 11);
             // Unlike the plan editor's list, this one shows the undefined user cones, because
             // here they can be given a size. Row 9 is cone 10, which is why the inputs in the
             // next dialog end in 10.
             EXPECT_EQ(list->item(9)->text(), QString::fromUtf8(" 0.0  cm\u00B2  0\u00B0"));
             shoot(dialog, "default-cone.png");
             list->setCurrentRow(9);
             click(dialog, "KIESKONUS_EDITBUTTON");
         }},
        {"USERFORMS",
         [](QWidget& dialog) {
             auto* area = child<QComboBox>(dialog, "USERFORMS_DIAM10");
             auto* angle = child<QComboBox>(dialog, "USERFORMS_DEGREE10");
             ASSERT_TRUE(area && angle);
             EXPECT_EQ(area->count(), 91);
             EXPECT_EQ(child<QComboBox>(dialog, "USERFORMS_DEGREE11")->count(), 100);
             area->setCurrentIndex(16);  // 2.5 cm²
             // The index is the angle itself: entry 45 is 45 degrees.
             angle->setCurrentIndex(45);
             shoot(dialog, "user-cones.png");
             click(dialog, "USERFORMS_OK");
         }},
        {"KIESKONUS",
         [](QWidget& dialog) {
             auto* list = child<QListWidget>(dialog, "KIESKONUS_LIST");
             // After OK in the form the list must still stand on the edited cone and show its new
             // values, or the OK below would take another cone as the default.
             EXPECT_EQ(list->currentRow(), 9);
             EXPECT_EQ(list->item(9)->text(), QString::fromUtf8(" 2.5  cm\u00B2 45\u00B0"));
             click(dialog, "KIESKONUS_OKBUTTON");
         }},
    });
    chooseDefaultCone(withStore);
    EXPECT_TRUE(script.finished());
    // The cone type counts from 1, so row 9 is stored as 10. The area is kept in tenths, 2.5 cm²
    // as 25, and the angle in whole degrees.
    EXPECT_EQ(preferences.defaultConeType, 10);
    EXPECT_EQ(preferences.defaultConeArea, 25);
    EXPECT_EQ(preferences.defaultConeAngle, 45);
    // Two dialogs were closed with OK, yet the preferences are stored once for the whole visit.
    EXPECT_EQ(written, 1);
}

// Keys typed into a name input, as the person types them.
void typeInto(QLineEdit* input, const QString& keys) {
    // Real key events are sent because setText would pass by the checks on typed input. The key
    // code can be 0, as a line edit takes the character from the event's text. sendEvent delivers
    // at once, so the result can be checked right after.
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(input, &press);
    }
}

TEST_F(PlanDialogsTest, ANameInputShowsTheRuleAndRefusesWhatItWouldOtherwiseCut) {
    texts.set(5, "8 characters: A-Z, 0-9 and -");
    PlotNameTable table;
    PlotNamesDialog dialog(PlotNamesFlow(context(), table, 1, 3).texts());
    dialog.show();
    QLineEdit* name = dialog.nameInput(1);
    name->setFocus();
    auto* rule = dialog.findChild<QLabel*>("PLOTNAMES_NAMERULE");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->text(), "8 characters: A-Z, 0-9 and -");
    EXPECT_TRUE(rule->isVisible());
    const auto warned = [rule] { return static_cast<NameRuleHint*>(rule)->warning(); };
    QApplication::processEvents();
    const int width = dialog.width();

    typeInto(name, "north-1");
    EXPECT_EQ(name->text(), "NORTH-1");  // capitals as typed
    EXPECT_FALSE(warned());
    typeInto(name, "_");
    EXPECT_EQ(name->text(), "NORTH-1");
    EXPECT_TRUE(warned());
    typeInto(name, "2");
    EXPECT_FALSE(warned());
    typeInto(name, "3");  // a ninth character
    EXPECT_EQ(name->text(), "NORTH-12");
    EXPECT_TRUE(warned());
    QApplication::processEvents();
    EXPECT_EQ(dialog.width(), width) << "the warning does not widen the dialog";
    // The name is valid as it stands: moving on ends the warning.
    name->setCursorPosition(0);
    EXPECT_FALSE(warned());

    // The warning of a name that another plot has as well.
    auto* warning = dialog.findChild<QLabel*>("PLOTNAMES_WARNING");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->isVisible());
    dialog.showWarning("The same name is used by plot 002");
    EXPECT_TRUE(warning->isVisible());
}

}  // namespace
}  // namespace talmaro::ui
