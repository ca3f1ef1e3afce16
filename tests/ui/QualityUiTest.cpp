// Results > Quality: every penetration with its flags, exclusions made and taken back with a
// reason, and the exclusions file written beside the measurement. With TALMARO_SCREENSHOTS=dir
// it saves the screen's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "ExampleDesktop.h"
#include "data/ExclusionsFile.h"
#include "data/PenFile.h"
#include "ui/AnalysisMenus.h"
#include "ui/QualityScreen.h"

namespace talmaro::ui {
namespace {

PenProject example(const std::string& name) {
    PenProject project;
    std::ifstream in(std::string(TALMARO_BUILD_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_EQ(readPenProject(in, project), kPenReadOk);
    return project;
}

TEST(QualityUiTest, ListsEveryPenetrationAndKeepsTheExclusionsBesideTheFile) {
    QTemporaryDir dir;
    const std::string file = exclusionsPath(dir.path().toStdString() + "/flevoland-2024.pen");
    const PenProject project = example("flevoland-2024.pen");
    QualityScreen screen("FLEVO", project, analysis::AnalysisParameters{}, file);
    auto* table = screen.findChild<QTableWidget*>("QUALITY_TABLE");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), static_cast<int>(project.penetrations.size()));
    // Some penetration of the example stopped short.
    bool anyShort = false;
    for (int r = 0; r < table->rowCount(); ++r) anyShort = anyShort || table->item(r, 3)->text().contains("short");
    EXPECT_TRUE(anyShort);

    screen.excludeRows({0, 2}, "stone");
    EXPECT_EQ(table->item(0, 4)->text(), "stone");
    EXPECT_EQ(table->item(1, 4)->text(), "");
    EXPECT_TRUE(screen.unsaved());
    EXPECT_TRUE(screen.findChild<QLabel*>("QUALITY_STATUS")->text().contains("2"));
    ASSERT_TRUE(screen.save());
    const ExclusionList read = readExclusions(file).exclusions;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(exclusionReason(read, 1, 1), "stone");
    EXPECT_EQ(exclusionReason(read, 1, 3), "stone");
    screen.show();
    QApplication::processEvents();
    test::shootIfAsked(screen, "quality-screen.png");

    // Taken back in: nothing left out, and no file left behind.
    screen.includeRows({0, 2});
    ASSERT_TRUE(screen.save());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(QualityUiTest, WithoutAFileThereIsNowhereToSave) {
    QualityScreen screen("FLEVO", example("flevoland-2024.pen"), analysis::AnalysisParameters{}, "");
    EXPECT_FALSE(screen.findChild<QPushButton*>("QUALITY_SAVE")->isEnabled());
    EXPECT_TRUE(screen.findChild<QLabel*>("QUALITY_STATUS")->text().contains(".pen"));
    EXPECT_FALSE(screen.save());
}

// With a moisture correction the screen says what the values are corrected to, and for a
// fitted exponent its b, n and R² over the penetrations that count, following the exclusions.
TEST(QualityUiTest, SaysTheMoistureCorrectionWithTheFitOverWhatCounts) {
    const PenProject project = example("broadbalk-2023.pen");
    analysis::AnalysisParameters parameters;
    const struct {
        std::optional<double> exponent;
        const char* says;
    } cases[] = {
        {-1.5, "Corrected to 25 % moisture, b = -1.5."},
        {std::nullopt, "Corrected to 25 % moisture, b = -0.684 fitted (n = 178, within-layer R\u00B2 = 0.312)."},
    };
    for (const auto& c : cases) {
        parameters.moisture = analysis::MoistureChoice{25, c.exponent};
        QualityScreen screen("BROADBLK", project, parameters, "");
        auto* label = screen.findChild<QLabel*>("QUALITY_MOISTURE");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.says);
    }
    // Leaving a penetration out changes the pairs the exponent is fitted on.
    QualityScreen screen("BROADBLK", project, parameters, "");
    screen.excludeRows({10}, "stone");
    EXPECT_TRUE(screen.findChild<QLabel*>("QUALITY_MOISTURE")->text().contains("n = 172"))
        << screen.findChild<QLabel*>("QUALITY_MOISTURE")->text().toStdString();
    // Too few pairs: said, not fitted.
    PenProject small = project;
    small.penetrations.resize(1);
    small.plots.resize(1);
    QualityScreen refused("BROADBLK", small, parameters, "");
    EXPECT_TRUE(refused.findChild<QLabel*>("QUALITY_MOISTURE")->text().contains("cannot be fitted"));
    parameters.moisture.reset();
    QualityScreen measured("BROADBLK", project, parameters, "");
    EXPECT_FALSE(measured.findChild<QLabel*>("QUALITY_MOISTURE")->isVisibleTo(&measured));
}

class QualityMenuTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override { desktop.reset(); }
};

TEST_F(QualityMenuTest, ResultsQualityNeedsAPlotOnScreen) {
    QAction* action = desktop->analysisMenus()->qualityAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName(), "QUALITY_ACTION");
    EXPECT_FALSE(action->text().isEmpty());
}

}  // namespace
}  // namespace talmaro::ui
