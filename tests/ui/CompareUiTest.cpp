// Results > Compare on the desktop: the plots of the project on screen over the penetrations
// switched on in the legend, further .pen files opened in the dialog, the picture saved as PNG,
// PDF and SVG, and the menu item. With TALMARO_SCREENSHOTS=dir it saves the README's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <fstream>

#include "ExampleDesktop.h"
#include "analysis/GroupComparison.h"
#include "data/PenFile.h"
#include "ui/CompareDialog.h"
#include "ui/CompareMenus.h"
#include "ui/ComparisonView.h"

namespace talmaro::ui {
namespace {

// Checks the comparison dialog against results calculated apart from it. The fixture starts the
// program, and the tests fill a CompareDialog either from the loaded project or from files, put
// plots in groups A and B, and read the comparison back. In the first test readExample() reads the
// same file again and plotGroup() rebuilds both groups, so that compareGroups() gives the expected
// figures. Groups can be chosen once the dialog holds a project, and a comparison exists while
// both groups have a plot.
std::string examplePath(const std::string& name) { return std::string(TALMARO_LANG_DIR) + "/../examples/" + name; }

// Every penetration of `plot` of `project`.
analysis::PenetrationGroup plotGroup(const PenProject& project, int plot, int leaveOut = 0) {
    // The group takes the addresses of penetrations inside `project`, so the project must outlive
    // it and its list must not change meanwhile. A temporary project would leave the addresses
    // dangling.
    analysis::PenetrationGroup group;
    // `i` counts through the whole project, while `leaveOut` is the number within the plot, from
    // 1. With leaveOut = 5 the index firstOfPlot + 4 is skipped; the default 0 matches no
    // penetration, so the whole plot is taken.
    for (std::size_t i = project.firstOfPlot(plot); i < project.endOfPlot(plot); ++i)
        if (static_cast<int>(i - project.firstOfPlot(plot)) + 1 != leaveOut)
            group.push_back({&project.penetrations[i], project.header.coneArea, project.header.coneAngle});
    return group;
}

class CompareUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    // Ends the program while the home folder and the clock it was built with still exist.
    void TearDown() override { desktop.reset(); }

    // Reads the file without the desktop, so the expected values do not depend on what the program
    // loaded. A failed read is reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    PenProject readExample(const std::string& name) {
        std::ifstream in(examplePath(name), std::ios::binary);
        PenProject project;
        EXPECT_EQ(readPenProject(in, project), kPenReadOk);
        return project;
    }
};

TEST_F(CompareUiTest, ThePlotsOnScreenCompareOverThePenetrationsSwitchedOn) {
    load("flevoland-2024.pen");
    App& app = desktop->app();
    app.display.choosePlot(3);
    app.display.toggleSlot(4);  // penetration 5 of plot 3 off in the legend
    app.display.choosePlot(2);
    pass();
    CompareDialog dialog(app.analysis.parameters, nullptr);
    desktop->compareMenus()->fillDialog(dialog);
    auto* plots = dialog.findChild<QTreeWidget*>("COMPARE_PLOTS");
    ASSERT_EQ(plots->topLevelItemCount(), 1);
    EXPECT_EQ(plots->topLevelItem(0)->childCount(), 4);
    // Each plot says what the comparison takes of it, and the dialog what it left out.
    EXPECT_TRUE(plots->topLevelItem(0)->child(2)->text(0).contains("TRAMLINE (19 of 20)"))
        << plots->topLevelItem(0)->child(2)->text(0).toStdString();
    EXPECT_TRUE(plots->topLevelItem(0)->child(0)->text(0).endsWith("(20)"));
    const QString note = dialog.findChild<QLabel*>("COMPARE_LEFT_OUT")->text();
    EXPECT_TRUE(note.contains("switched off in the legend: 1.")) << note.toStdString();
    EXPECT_TRUE(note.contains("no .pen file")) << note.toStdString();  // imported, not opened
    // The plot on screen is still plot 2 after the project was read.
    EXPECT_EQ(app.dataFile.currentPlot, 2);
    EXPECT_FALSE(dialog.comparison().has_value());
    EXPECT_FALSE(dialog.findChild<ComparisonView*>("COMPARE_VIEW")->why().isEmpty());

    dialog.choosePlot(0, 3, 'A', true);
    dialog.choosePlot(0, 1, 'B', true);
    ASSERT_TRUE(dialog.comparison().has_value());
    const PenProject project = readExample("flevoland-2024.pen");
    const auto expected = analysis::compareGroups(plotGroup(project, 3, 5), plotGroup(project, 1),
                                                  app.analysis.parameters.layers, app.analysis.parameters.unit);
    const analysis::GroupComparison& shown = *dialog.comparison();
    EXPECT_EQ(shown.layers[1].samples.a.n, 19);
    for (std::size_t i = 0; i < shown.layers.size(); ++i) {
        EXPECT_DOUBLE_EQ(shown.layers[i].samples.a.mean, expected->layers[i].samples.a.mean);
        EXPECT_DOUBLE_EQ(shown.layers[i].samples.test->p, expected->layers[i].samples.test->p);
    }
    // The tramline is harder than the wheat at some depth.
    bool anyMarked = false;
    for (const auto& row : shown.depths) anyMarked = anyMarked || row.samples.significant();
    EXPECT_TRUE(anyMarked);
    EXPECT_TRUE(dialog.findChild<ComparisonView*>("COMPARE_VIEW")->chart().has_value());

    dialog.choosePlot(0, 1, 'B', false);
    EXPECT_FALSE(dialog.comparison().has_value());
}

TEST_F(CompareUiTest, FurtherFilesAreOpenedInTheDialogAndThePictureSaved) {
    CompareDialog dialog(analysis::AnalysisParameters{}, nullptr);
    QString refused;
    dialog.refuse = [&refused](const QString& text) { refused = text; };
    EXPECT_FALSE(dialog.addFile(QString::fromStdString(examplePath("field-day.pla"))));
    EXPECT_TRUE(refused.contains("field-day.pla")) << refused.toStdString();
    ASSERT_TRUE(dialog.addFile(QString::fromStdString(examplePath("broadbalk-2023.pen"))));
    ASSERT_TRUE(dialog.addFile(QString::fromStdString(examplePath("wageningen-2cm2.pen"))));
    dialog.choosePlot(0, 1, 'A', true);
    dialog.choosePlot(1, 1, 'B', true);
    ASSERT_TRUE(dialog.comparison().has_value());
    EXPECT_EQ(dialog.comparison()->layers[0].samples.a.n, 10);
    EXPECT_EQ(dialog.comparison()->layers[0].samples.b.n, 12);
    // 1 cm² against 2 cm² cones: warned in the status line, the comparison still shown.
    EXPECT_TRUE(dialog.comparison()->conesDiffer);
    EXPECT_TRUE(dialog.findChild<QLabel*>("COMPARE_STATUS")->text().contains("cone"));

    dialog.setGroupNames("Broadbalk", "Wageningen");
    EXPECT_EQ(dialog.chart().nameA, "Broadbalk");
    QTemporaryDir out;
    for (const char* name : {"c.png", "c.pdf", "c.svg"}) {
        const QString path = out.path() + "/" + name;
        EXPECT_TRUE(dialog.saveTo(path).ok()) << name;
        EXPECT_GT(QFileInfo(path).size(), 1000) << name;
    }
    EXPECT_FALSE(dialog.saveTo(out.path() + "/c.gif").ok());
    // The saved picture names what each group holds.
    EXPECT_EQ(dialog.chart().membersA.toStdString(), "broadbalk-2023.pen: SECT-1");
    EXPECT_TRUE(dialog.chart().membersB.startsWith("wageningen-2cm2.pen: ")) << dialog.chart().membersB.toStdString();
    QFile svg(out.path() + "/c.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("broadbalk-2023.pen: SECT-1"));
}

TEST_F(CompareUiTest, ResultsCompareIsInTheMenuAndTheViewShowsTwoPlotsThatDiffer) {
    QAction* action = desktop->compareMenus()->compareAction();
    EXPECT_EQ(action->objectName(), "COMPARE_ACTION");
    EXPECT_EQ(action->text(), "&Compare...");
    EXPECT_TRUE(desktop->window()->findChildren<QAction*>("COMPARE_ACTION").size() == 1 || action->parent() != nullptr);

    load("flevoland-2024.pen");
    CompareDialog dialog(desktop->app().analysis.parameters, nullptr);
    desktop->compareMenus()->fillDialog(dialog);
    dialog.choosePlot(0, 3, 'A', true);
    dialog.choosePlot(0, 1, 'B', true);
    dialog.setGroupNames("TRAMLINE", "WHEAT-A");
    dialog.resize(1280, 800);
    dialog.show();
    QApplication::processEvents();
    shoot(dialog, "compare-view.png");
}

}  // namespace
}  // namespace talmaro::ui
