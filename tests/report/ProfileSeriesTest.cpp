// The profiles a report draws carry the numbers of the plots' analysis: at each depth the
// statistics a one-centimetre layer of the analysis gives there, over the penetrations that
// count, corrected for moisture as the layers are.
#include <gtest/gtest.h>

#include "report/ProfileSeries.h"

#include <sstream>

#include "common/DecimalText.h"
#include "jobs/AnalyseJob.h"
#include "settings/UiTexts.h"

namespace talmaro {
namespace {

using namespace analysis;

// A penetration reading `base` + d N at depth d down to `deepest`, none below.
PenetrationRecord pen(int base, int deepest, int moisture) {
    PenetrationRecord record;
    record.force.fill(MISSING_FORCE);
    for (int d = 0; d <= deepest; ++d) record.force[static_cast<std::size_t>(d)] = base + d;
    record.moisture = {0, static_cast<std::uint8_t>(moisture)};
    return record;
}

class TwoPlots : public ::testing::Test {
protected:
    PenProject project;
    AnalysisParameters parameters;
    void SetUp() override {
        project.header = {"FIELD", "ME", 3, 0, 10, 30, ""};  // 1 cm² cone: 100 N is 1 MPa
        project.pensPerPlot = 3;
        project.plots.resize(2);
        project.plots[0].plotName = "NORTH   ";
        project.plots[1].plotName = "SOUTH\xE9  ";
        project.penetrations = {pen(100, 80, 20), pen(160, 40, 25), pen(250, 80, 30),
                                pen(90, 60, 20),  pen(120, 60, 20), pen(400, 10, 22)};
        project.exclusions = {{1, 3, "stone"}};  // plot 1, penetration 3 left out
        parameters.moisture = MoistureChoice{25, -1.5};
        parameters.withProfile = true;
    }
    std::vector<AnalysedPlot> analyse(const LayerList& layers) {
        AnalysisParameters p = parameters;
        p.layers = layers;
        return analyseMeasurement(project, {1, 2}, {}, p).plots;
    }
};

TEST_F(TwoPlots, EachDepthCarriesWhatAOneCentimetreLayerOfTheAnalysisGives) {
    const ProfileSet set = profileSetOf(analyse(defaultLayers()));
    ASSERT_EQ(set.series.size(), 2u);
    EXPECT_EQ(set.series[0].name, "NORTH");
    EXPECT_EQ(set.series[1].name, "SOUTH\xC3\xA9");  // UTF-8
    EXPECT_EQ(set.unit, AnalysisUnit::MPa);
    ASSERT_TRUE(set.threshold.has_value());
    EXPECT_DOUBLE_EQ(*set.threshold, 2.0);

    // Plot 1 counts penetrations 1 and 2 (3 is left out): 0..40 cm has two readings, 41..80 one.
    const ProfileSeries& north = set.series[0];
    ASSERT_EQ(north.depths.size(), 81u);
    EXPECT_EQ(north.n[40], 2);
    EXPECT_EQ(north.n[41], 1);
    EXPECT_FALSE(north.sd[41].has_value());
    const ProfileSeries& south = set.series[1];
    EXPECT_EQ(south.depths.back(), 60);

    // (A layer ending at 80 cm also takes the reading at 80: 79-80 is no one-centimetre layer.)
    for (int depth : {0, 10, 40, 41, 60, 78}) {
        const std::vector<AnalysedPlot> layered = analyse({{depth, depth + 1}});
        for (std::size_t plot = 0; plot < 2; ++plot) {
            const ProfileSeries& series = set.series[plot];
            const SampleStats& layer = layered[plot].analysis.layers[0].stats;
            const auto at = std::find(series.depths.begin(), series.depths.end(), depth);
            if (layer.n == 0) {
                EXPECT_EQ(at, series.depths.end()) << depth;
                continue;
            }
            ASSERT_NE(at, series.depths.end()) << depth;
            const std::size_t i = static_cast<std::size_t>(at - series.depths.begin());
            EXPECT_EQ(series.n[i], layer.n) << depth;
            EXPECT_DOUBLE_EQ(series.mean[i], layer.mean) << depth;
            EXPECT_EQ(series.sd[i].has_value(), layer.sd.has_value()) << depth;
            if (layer.sd) EXPECT_DOUBLE_EQ(*series.sd[i], *layer.sd) << depth;
        }
    }
    // The correction is in: penetration 1 of plot 1 at 20 % against the reference 25 % reads lower.
    EXPECT_NE(north.mean[0], (1.0 + 1.6) / 2);
}

// The mean and deviation columns of the analyse job's layer table, by plot and layer top.
std::map<std::pair<int, int>, std::pair<std::string, std::string>> analyseJobLayers(const PenProject& project,
                                                                                    const std::string& layers) {
    jobs::JobOptions options;
    options.set("--layers", layers);
    options.set("--moisture-ref", "25");
    options.set("--moisture-exponent", "-1.5");
    const jobs::EnglishTexts texts;
    const UiTexts uiTexts;
    jobs::JobProgress progress;
    jobs::JobContext context{texts, uiTexts, AnalysisParameters{}, progress};
    const jobs::JobResult result = jobs::analyseSources({{"field.pen", &project}}, options, context);
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;
    std::istringstream lines(result.output);
    std::string line;
    std::getline(lines, line);  // plot,plot_name,top_cm,bottom_cm,n,mean,sd,...
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        if (fields.size() < 7) continue;
        cells[{std::stoi(fields[0]), std::stoi(fields[2])}] = {fields[5], fields[6]};
    }
    return cells;
}

TEST_F(TwoPlots, TheCurvesReadAsTheAnalyseJobWritesOneCentimetreLayers) {
    const ProfileSet set = profileSetOf(analyse(defaultLayers()));
    const auto written = analyseJobLayers(project, "0-1,10-11,40-41,41-42,60-61");
    ASSERT_EQ(written.size(), 10u);
    for (const auto& [key, cells] : written) {
        const auto& [plot, depth] = key;
        const ProfileSeries& series = set.series[static_cast<std::size_t>(plot - 1)];
        const auto at = std::find(series.depths.begin(), series.depths.end(), depth);
        ASSERT_NE(at, series.depths.end()) << plot << " " << depth;
        const std::size_t i = static_cast<std::size_t>(at - series.depths.begin());
        EXPECT_EQ(decimalText(series.mean[i], 3, 0), cells.first) << plot << " " << depth;
        EXPECT_EQ(series.sd[i] ? decimalText(*series.sd[i], 3, 0) : "", cells.second) << plot << " " << depth;
    }
}

TEST_F(TwoPlots, AProjectWithoutConeIndexDrawsNewtonsWithoutThreshold) {
    project.header.coneArea = 0;
    parameters.moisture.reset();
    const ProfileSet set = profileSetOf(analyse(defaultLayers()));
    EXPECT_EQ(set.unit, AnalysisUnit::N);
    EXPECT_FALSE(set.threshold.has_value());
    EXPECT_DOUBLE_EQ(set.series[1].mean[0], (90 + 120 + 400) / 3.0);
}

TEST(ProfileSeriesTest, APlotWithoutReadingsGivesAnEmptySeries) {
    PenProject project;
    project.header = {"FIELD", "ME", 3, 0, 10, 30, ""};
    project.pensPerPlot = 1;
    project.plots.resize(1);
    project.penetrations.resize(1);
    project.penetrations[0].force.fill(MISSING_FORCE);
    AnalysisParameters parameters;
    parameters.withProfile = true;
    const ProfileSet set = profileSetOf(analyseProject(project, {1}, {}, parameters));
    ASSERT_EQ(set.series.size(), 1u);
    EXPECT_TRUE(set.series[0].empty());
    EXPECT_TRUE(profileSetOf({}).series.empty());
}

}  // namespace
}  // namespace talmaro
