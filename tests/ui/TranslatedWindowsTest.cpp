// The windows in every delivered language, offscreen: the main window with a plot at its
// smallest size, the plan editor, the plot names and the serial-port dialog. No caption may be
// narrower than its text needs. With TALMARO_SCREENSHOTS=dir every window is saved per
// language as <dir>/<lang>-<window>.png, for looking at them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <fstream>

#include "settings/LanguageFile.h"
#include "common/DateKeeper.h"
#include "common/SystemClock.h"
#include "data/PenFile.h"
#include "plan/PlanEditor.h"
#include "plan/PlanFile.h"
#include "plan/PlotNamesFlow.h"
#include "support/ScriptedInteraction.h"
#include "ui/ComPortDialog.h"
#include "ui/ConeDialogs.h"
#include "ui/DesktopApp.h"
#include "ui/ExampleImport.h"
#include "ui/MainWindow.h"
#include "ui/PlanEditorDialog.h"
#include "ui/PlotNamesDialog.h"
#include "ui/ProjectSelectionDialog.h"
#include "ui/QtPlanDialogsFixture.h"

namespace talmaro::ui {
namespace {

// The same checks run once per language, with the test parameter as an index into this array. Each
// test fills a window with sample content and lets Qt lay it out. cutTexts() then walks the
// widgets and lists those too narrow for their text, and the test expects that list, joined to one
// string, to be empty. The three dialogs share check(), while the main window is driven through a
// whole DesktopApp. That test passes the same index to setLanguage(), so the order here has to
// agree with the application's own language numbers.
const char* const kLanguages[] = {"en", "de", "nl", "fr", "es"};

// The visible captions and fields under `root` that are narrower than their text.
std::vector<std::string> cutTexts(QWidget& root) {
    std::vector<std::string> cut;
    // An entry holds the object name, the text in quotes and the actual width in pixels, enough to
    // find the widget from the failure message alone.
    const auto report = [&cut](QWidget* w, const QString& text) {
        cut.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" " +
                      std::to_string(w->width()));
    };
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Asks whether the widget would show once the root does, so parts hidden on purpose are
        // skipped.
        if (!w->isVisibleTo(&root)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                report(w, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapped label may be narrower than its text because it continues on the next line,
            // so only single-line labels are measured.
            if (!label->text().isEmpty() && !label->wordWrap() &&
                label->width() < label->minimumSizeHint().width())
                report(w, label->text());
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            // A line edit's size hint does not depend on its content, so the text is measured
            // against the room the style leaves inside the frame.
            QStyleOptionFrame option;
            option.initFrom(field);
            const int inner = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width();
            // The 4 pixels are a margin on top of the text: a text 60 wide needs 64, and a field
            // with 63 inside is reported.
            const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 4;
            if (!field->text().isEmpty() && inner < needed) report(w, field->text());
        }
    }
    return cut;
}

// Does nothing unless the variable is set. The name must carry its suffix, since save() picks the
// image format from it.
void shoot(QWidget& widget, const std::string& lang, const char* name) {
    if (const char* dir = std::getenv("TALMARO_SCREENSHOTS"))
        widget.grab().save(QString(dir) + "/" + QString::fromStdString(lang) + "-" + name);
}

// An empty list gives an empty string, so comparing with "" passes exactly when nothing is cut,
// and a failure prints every entry at once.
std::string joined(const std::vector<std::string>& items) {
    std::string all;
    for (const std::string& item : items) all += item + "\n";
    return all;
}

class TranslatedWindows : public ::testing::TestWithParam<int>, protected QtPlanDialogsFixture {
protected:
    TranslatedWindows() : QtPlanDialogsFixture(kLanguages[GetParam()]), lang(kLanguages[GetParam()]) {}
    // Lays the dialog out as it opens and checks every caption.
    void check(QDialog& dialog, const char* shot) {
        dialog.show();
        // Widths are final only after the show and layout events have been handled.
        QApplication::processEvents();
        EXPECT_EQ(joined(cutTexts(dialog)), "") << lang << " " << shot;
        shoot(dialog, lang, shot);
        dialog.hide();
    }

    std::string lang;
};

TEST_P(TranslatedWindows, ThePlanEditorShowsEveryCaptionWhole) {
    PlanEditorFlow flow(context());
    PlanEditorDialog dialog(flow.texts());
    // The fields need content, because cutTexts() skips an empty one.
    PlanEditorValues values;
    values.projectName = "FLEVO-25";
    values.userName = "FIELDLAB";
    values.plotCount = 12;
    values.pensPerPlot = 5;
    values.maxPlots = 1000;
    values.maxPens = 20;
    values.availPens = 1500;
    values.projectPens = 60;
    dialog.showValues(values);
    check(dialog, "plan-editor.png");
}

TEST_P(TranslatedWindows, ThePlotNamesDialogShowsEveryCaptionWhole) {
    PlotNameTable table;
    PlotNamesFlow flow(context(), table, 1, 12);
    PlotNamesDialog dialog(flow.texts());
    // Rows count from 1: row 1 shows number 011 and the eight-character name PLOTX011.
    for (int row = 1; row <= PLOT_NAME_ROWS; ++row)
        dialog.showRow(row, QString("%1").arg(row + 10, 3, 10, QLatin1Char('0')), "PLOTX0" +
                       QString::number(row + 10), true);
    dialog.setPageButtons(true, true);
    check(dialog, "plot-names.png");
}

TEST_P(TranslatedWindows, TheSerialPortDialogShowsEveryCaptionWhole) {
    PortDialogContent content = portDialogTexts(texts, 1);
    content.ports = {{"Com1 (/dev/ttyUSB0)", 1}, {"Com21 (/dev/ttyS0)", 21}};
    content.selected = 0;
    ComPortDialog dialog(content);
    check(dialog, "serial-port.png");
}

TEST_P(TranslatedWindows, TheMainWindowAtItsSmallestSizeShowsEveryCaptionAndFieldWhole) {
    // Declared before the desktop, so the folder and the clock outlive it.
    QTemporaryDir home;
    RealClock realClock;
    DesktopApp desktop(AppPaths::underHome(home.path().toStdString()),
                       std::string(TALMARO_LANG_DIR) + "/..", realClock);
    desktop.app().splashSeconds = 0;
    ASSERT_TRUE(desktop.start());
    App& app = desktop.app();
    app.setLanguage(GetParam());
    importExample(app, "broadbalk-2023.pen");
    // The tick writes the depth and the curve values, so the readouts are measured filled.
    app.screen.graph.moveCursor(30);
    app.display.cursorTick();
    MainWindow& window = *desktop.window();
    window.sync();
    QApplication::processEvents();
    // Recalculates the layout with the new captions before its minimum size is asked for.
    window.layout()->activate();
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    EXPECT_EQ(joined(cutTexts(window)), "") << lang;
    shoot(window, lang, "main-window-smallest.png");
    // This size is only for the picture; no widths are checked here.
    window.resize(1180, 780);
    QApplication::processEvents();
    shoot(window, lang, "main-window.png");
}

// Range excludes its end, so it gives 0 to 4 and must grow with kLanguages. The code becomes part
// of the test name, where gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedWindows, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kLanguages[info.param]);
                         });

}  // namespace
}  // namespace talmaro::ui
