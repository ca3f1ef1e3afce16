// The soil analysis on the desktop: the graph's threshold line and hardpan band and their
// switches, the ANALYSIS dialog refusing bad values, the LAYERS screen, and the texts
// following the language. With TALMARO_SCREENSHOTS=dir it saves the README's pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ExampleDesktop.h"
#include "common/SystemClock.h"
#include "common/FixedText.h"
#include "data/ExclusionsFile.h"
#include "data/PenFile.h"
#include "report/GraphPrint.h"
#include "report/NumericalReport.h"
#include "report/LayerTable.h"
#include "settings/AnalysisSettings.h"
#include "ui/AnalysisDialog.h"
#include "ui/AnalysisMenus.h"
#include "ui/DesktopApp.h"
#include "ui/LayersScreen.h"
#include "ui/MainWindow.h"

namespace talmaro::ui {
namespace {

// Chooses a threshold preset of the dialog as a person does.
void choosePreset(AnalysisDialog& dialog, const char* key) {
    auto* presets = dialog.findChild<QComboBox*>("ANALYSIS_PRESET");
    const int index = presets->findData(QString(key));
    presets->setCurrentIndex(index);
    emit presets->activated(index);
}

// Runs the desktop program on example data and checks the analysis both in the application's state
// and in the widgets. A test changes the state or triggers a menu action, then calls pass() before
// it looks at the graph or the texts. Expected band edges and table rows come from the analysis of
// the shown plot, so screen and calculation are compared with each other. The dialog and the
// layers screen are built directly and reached through their object names.
class AnalysisUiTest : public test::ExampleDesktopTest {
protected:
    // The build tree holds the delivered files and the translations.
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override { desktop.reset(); }

    // The threshold is recognised by being the dashed line of the graph; null means that none is
    // drawn. The pointer leads into the graph's own list, so ask again after each pass().
    const GraphLine* thresholdLine() const {
        const auto& lines = desktop->app().screen.graph.lines;
        const auto it = std::find_if(lines.begin(), lines.end(), [](const GraphLine& l) { return l.dashed; });
        return it == lines.end() ? nullptr : &*it;
    }
};

TEST_F(AnalysisUiTest, TheGraphShowsTheThresholdAndTheBandEachSwitchable) {
    load("broadbalk-2023.pen");
    App& app = desktop->app();
    app.display.choosePlot(2);  // SECT-6: 9 of 10 penetrations reach 2 MPa
    pass();
    const GraphLine* line = thresholdLine();
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->x1, 2.0);  // MPa, the default threshold
    // Must stop the test on failure, because bands[0] is read below.
    ASSERT_EQ(app.screen.graph.bands.size(), 1u);
    const analysis::PlotAnalysis shown = app.analyseShownPlot();
    EXPECT_DOUBLE_EQ(app.screen.graph.bands[0].y1, *shown.bandTop);
    EXPECT_DOUBLE_EQ(app.screen.graph.bands[0].y2, *shown.bandBottom);
    app.screen.graph.cursorDepth = 30;
    pass();
    shoot(*desktop->window(), "graph-threshold-band.png");

    AnalysisMenus& menus = *desktop->analysisMenus();
    menus.thresholdAction()->trigger();
    pass();
    // Each switch acts alone: the line is gone while the band stays.
    EXPECT_EQ(thresholdLine(), nullptr);
    EXPECT_EQ(app.screen.graph.bands.size(), 1u);
    menus.bandAction()->trigger();
    pass();
    EXPECT_TRUE(app.screen.graph.bands.empty());
    // The switches are kept in the settings file.
    const AnalysisSettingsRead saved = readAnalysisSettings(app.analysisSettingsPath());
    EXPECT_FALSE(saved.settings.showThreshold);
    EXPECT_FALSE(saved.settings.showBand);

    // The average view shows the average curve's own hardpan.
    menus.bandAction()->trigger();
    // The trigger just above switches the band back on after the earlier switch-off; without it
    // the list of bands would stay empty here.
    app.display.setAverage(true);
    pass();
    ASSERT_EQ(app.screen.graph.bands.size(), 1u);
    // The expected top is worked out from the average curve itself, not taken from the plot
    // analysis used for the single view.
    const auto own = analysis::findHardpan(app.display.averageForce, 200.0);
    ASSERT_TRUE(own.has_value());
    EXPECT_DOUBLE_EQ(app.screen.graph.bands[0].y1, own->top);
}

TEST_F(AnalysisUiTest, TheDialogRefusesBadValuesWithAMessageNamingThem) {
    AnalysisDialog dialog(analysis::AnalysisParameters{});
    QString refused;
    dialog.refuse = [&refused](const QString& text) { refused = text; };
    auto* layers = dialog.findChild<QTableWidget*>("ANALYSIS_LAYERS");
    auto* threshold = dialog.findChild<QLineEdit*>("ANALYSIS_THRESHOLD");
    ASSERT_EQ(layers->rowCount(), 6);

    layers->item(1, 0)->setText("5");  // 0-10, 5-20: overlapping
    EXPECT_FALSE(dialog.enteredParameters().has_value());
    EXPECT_TRUE(refused.contains("overlaps")) << refused.toStdString();
    layers->item(1, 0)->setText("10");
    layers->item(5, 1)->setText("90");
    EXPECT_FALSE(dialog.enteredParameters().has_value());
    EXPECT_TRUE(refused.contains("outside")) << refused.toStdString();
    layers->item(5, 1)->setText("80");
    threshold->setText("0");
    EXPECT_FALSE(dialog.enteredParameters().has_value());
    EXPECT_TRUE(refused.contains("above 0")) << refused.toStdString();

    choosePreset(dialog, "300-psi");
    const auto entered = dialog.enteredParameters();
    ASSERT_TRUE(entered.has_value());
    EXPECT_DOUBLE_EQ(entered->threshold, 2.07);
    EXPECT_EQ(entered->layers, analysis::defaultLayers());
}

// "Add layer" gives a layer that OK accepts: the next 10 cm, or the last layer split when it
// reaches 80 cm; selected, so that the person sees it.
TEST_F(AnalysisUiTest, AddLayerAddsALayerTheDialogAccepts) {
    AnalysisDialog dialog(analysis::AnalysisParameters{});
    auto* layers = dialog.findChild<QTableWidget*>("ANALYSIS_LAYERS");
    auto* add = dialog.findChild<QPushButton*>("ANALYSIS_ADD_LAYER");
    const int before = layers->rowCount();
    ASSERT_EQ(layers->item(before - 1, 1)->text(), "80");
    add->click();
    ASSERT_EQ(layers->rowCount(), before + 1);
    EXPECT_EQ(layers->currentRow(), before);
    auto entered = dialog.enteredParameters();
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->layers.back().bottom, 80);
    EXPECT_EQ(entered->layers[before - 1].bottom, entered->layers.back().top);

    layers->setRowCount(1);
    layers->item(0, 1)->setText("30");
    add->click();
    entered = dialog.enteredParameters();
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->layers.back().top, 30);
    EXPECT_EQ(entered->layers.back().bottom, 40);
}

// In German the threshold field takes "1,5", as the dialog's own texts write numbers.
TEST_F(AnalysisUiTest, NumberFieldsTakeTheDecimalSignOfTheLanguage) {
    App& app = desktop->app();
    app.setLanguage(1);
    pass();
    {
        AnalysisDialog dialog(analysis::AnalysisParameters{});
        auto* threshold = dialog.findChild<QLineEdit*>("ANALYSIS_THRESHOLD");
        EXPECT_EQ(threshold->text(), "2");
        for (const char* text : {"1,5", "1.5"}) {
            threshold->setText(text);
            const auto entered = dialog.enteredParameters();
            ASSERT_TRUE(entered.has_value()) << text;
            EXPECT_DOUBLE_EQ(entered->threshold, 1.5) << text;
        }
        choosePreset(dialog, "300-psi");
        EXPECT_EQ(threshold->text(), "2,07");
    }
    app.setLanguage(0);
    pass();
}

TEST_F(AnalysisUiTest, TheLayersScreenShowsThePlotOnScreen) {
    load("broadbalk-2023.pen");
    App& app = desktop->app();
    app.display.choosePlot(2);
    // Slots count from 0, so slot 3 is penetration 4.
    app.display.toggleSlot(3);  // penetration 4 switched off in the legend
    pass();
    const analysis::PlotAnalysis shown = app.analyseShownPlot();
    LayersScreen screen("BROADBLK   SECT-6", shown, app.analysis.texts);
    auto* table = screen.findChild<QTableWidget*>("LAYERS_TABLE");
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(0, 1)->text(), "9");  // n: the 9 penetrations switched on
    auto* hardpans = screen.findChild<QTableWidget*>("LAYERS_HARDPAN");
    ASSERT_EQ(hardpans->rowCount(), 9);
    // Rows also count from 0. With penetration 4 left out the rows read 1, 2, 3, 5, so the fourth
    // row shows 5: the original numbers are kept and not closed up.
    EXPECT_EQ(hardpans->item(3, 0)->text(), "5");
    EXPECT_TRUE(screen.findChild<QLabel*>("LAYERS_CLASS")->text().contains("Compaction"));
    screen.show();
    QApplication::processEvents();
    shoot(screen, "layers-screen.png");
}

// Every column head of the analysis, printed and on the Layers screen, stands whole in every
// language: the columns are as wide as their texts.
TEST_F(AnalysisUiTest, NoColumnHeadIsCutInAnyLanguage) {
    load("broadbalk-2023.pen");
    App& app = desktop->app();
    app.display.choosePlot(2);
    for (int language = 0; language < 5; ++language) {
        app.setLanguage(language);
        pass();
        const AnalysisTexts& t = app.analysis.texts;
        const analysis::PlotAnalysis shown = app.analyseShownPlot();
        const std::string layerHead = layerTableLines(shown, t).front();
        for (const std::string* head : {&t.layer, &t.count, &t.mean, &t.deviation, &t.median, &t.minimum, &t.maximum})
            EXPECT_NE(layerHead.find(*head), std::string::npos) << language << ": " << *head << " in " << layerHead;
        const std::vector<std::string> hardpans = hardpanTableLines(shown, t);
        ASSERT_GE(hardpans.size(), 3u);
        const std::string& hardpanHead = hardpans[2];
        for (const std::string* head : {&t.penetration, &t.top, &t.bottom, &t.thickness, &t.reachesEnd, &t.runs,
                                        &t.peak, &t.peakDepth})
            EXPECT_NE(hardpanHead.find(*head), std::string::npos) << language << ": " << *head << " in " << hardpanHead;
        const std::string compactHead = compactLayerTableLines(shown, t).front();
        for (const std::string* head : {&t.layer, &t.count, &t.mean, &t.deviation})
            EXPECT_NE(compactHead.find(*head), std::string::npos) << language << ": " << *head;

        LayersScreen screen("BROADBLK   SECT-6", shown, t);
        screen.show();
        QApplication::processEvents();
        for (const char* name : {"LAYERS_TABLE", "LAYERS_HARDPAN"}) {
            auto* table = screen.findChild<QTableWidget*>(name);
            ASSERT_NE(table, nullptr);
            const QFontMetrics metrics(table->horizontalHeader()->font());
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString head = table->horizontalHeaderItem(column)->text();
                EXPECT_GE(table->horizontalHeader()->sectionSize(column), metrics.horizontalAdvance(head))
                    << language << ": " << head.toStdString();
            }
        }
        if (language == 1) shoot(screen, "layers-screen-de.png");
    }
    app.setLanguage(0);
    pass();
}

// The prints of the plot on screen say what the results stand on: the threshold with its
// preset and source, the moisture correction (given, or fitted with its n and R²), and the
// penetrations left out in the exclusions file beside the .pen file, with their reasons.
TEST_F(AnalysisUiTest, ThePrintsSayWhatTheResultsStandOn) {
    const std::string pen = home.path().toStdString() + "/broadbalk-2023.pen";
    std::filesystem::copy_file(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen", pen);
    ASSERT_TRUE(writeExclusions(exclusionsPath(pen), {{2, 3, "Stein \xC3\xBC" "ber Dr\xC3\xA4n"}}));
    App& app = desktop->app();
    // As Load file does, so that the program knows the file the project came from.
    ASSERT_EQ(app.penFiles.importPenFile(pen), 1);
    app.display.showLoadedProject();
    pass();
    app.display.choosePlot(2);
    pass();
    const std::string threshold =
        "Threshold 2.000 MPa: Root growth limited, 2.0 MPa (Taylor et al. 1966; da Silva et al. 1994)";
    const struct {
        std::optional<analysis::MoistureChoice> moisture;
        const char* correction;  // UTF-8; none: no line
    } cases[] = {
        {std::nullopt, nullptr},
        {analysis::MoistureChoice{25, -1.5}, "corrected to 25 % moisture, b = -1.5"},
        // Fitted over the whole file without the penetration left out, as analyse fits it.
        {analysis::MoistureChoice{25, std::nullopt},
         "corrected to 25 % moisture, b = -0.692; b fitted on n = 172 pairs, within-layer R\xC2\xB2 = 0.320"},
    };
    for (const auto& c : cases) {
        app.analysis.parameters.moisture = c.moisture;
        const std::string page = reportTextUtf8(app.analysisReportPages());
        EXPECT_NE(page.find(threshold), std::string::npos) << page;
        EXPECT_EQ(page.find("corrected to") != std::string::npos, c.correction != nullptr) << page;
        if (c.correction) EXPECT_NE(page.find(c.correction), std::string::npos) << page;
        EXPECT_NE(page.find("Left out:\n   penetration 3: Stein \xC3\xBC" "ber Dr\xC3\xA4n"), std::string::npos) << page;
        // The graph print carries the same lines under its header block.
        const analysis::PlotAnalysis analysed = app.analyseShownPlot();
        const GraphPrintJob job = buildGraphPrint(app.display, app.dataFile, app.screen.graph, app.texts, &analysed);
        std::string header;
        for (const std::string& line : job.headerLines) header += latin1ToUtf8(line) + "\n";
        EXPECT_NE(header.find(threshold), std::string::npos) << header;
        if (c.correction) EXPECT_NE(header.find(c.correction), std::string::npos) << header;
    }
    app.analysis.parameters.moisture.reset();
}

// Options > Analysis with every choice in use stands whole in every language: no label, box
// or button narrower than its text needs.
TEST_F(AnalysisUiTest, TheAnalysisOptionsShowEveryChoiceWholeInEveryLanguage) {
    App& app = desktop->app();
    analysis::AnalysisParameters parameters = app.analysis.parameters;
    parameters.moisture = analysis::MoistureChoice{25, -1.5};
    parameters.minThickness = 3;
    for (int language = 0; language < 5; ++language) {
        app.setLanguage(language);
        pass();
        AnalysisDialog dialog(parameters, desktop->window());
        dialog.show();
        QApplication::processEvents();
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            const bool worded = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                                qobject_cast<QComboBox*>(widget);
            if (!worded || !widget->isVisible()) continue;
            EXPECT_GE(widget->width(), widget->sizeHint().width())
                << language << ": " << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
        auto* exponent = dialog.findChild<QLineEdit*>("ANALYSIS_MOISTURE_EXPONENT");
        EXPECT_GE(exponent->width(), exponent->fontMetrics().horizontalAdvance("-0.692") + 8) << language;
        auto* threshold = dialog.findChild<QLineEdit*>("ANALYSIS_THRESHOLD");
        EXPECT_GE(threshold->width(), threshold->fontMetrics().horizontalAdvance("2068.43") + 8) << language;
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(dialog.width(), screen.width()) << language;
        if (language == 0) shoot(dialog, "analysis-options.png");
        if (language == 1) shoot(dialog, "analysis-options-de.png");
    }
    app.setLanguage(0);
    pass();
}

TEST_F(AnalysisUiTest, TheTextsFollowTheLanguage) {
    App& app = desktop->app();
    app.setLanguage(1);
    pass();
    AnalysisMenus& menus = *desktop->analysisMenus();
    EXPECT_EQ(menus.layersAction()->text().toStdString(), "&Schichten...");
    EXPECT_EQ(app.analysis.texts.mean, "MW");
    EXPECT_EQ(app.analysis.texts.classes[2], "m\xE4\xDFig");  // Latin-1
    app.setLanguage(0);
    pass();
    EXPECT_EQ(menus.layersAction()->text().toStdString(), "L&ayers...");
}

}  // namespace
}  // namespace talmaro::ui
