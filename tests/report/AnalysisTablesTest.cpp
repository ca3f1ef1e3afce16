// The analysis tables as CSV and JSON: quoting, escaping, empty fields and decimals.
#include <gtest/gtest.h>

#include "report/AnalysisTables.h"

namespace talmaro {
namespace {

// Builds a plot with two layers: 0 to 10 cm with a single value, and 10 to 20 cm with default
// statistics, which stand for a layer without readings. The sd stays unset in both.
analysis::AnalysedPlot plotNamed(const std::string& name) {
    analysis::AnalysedPlot plot;
    plot.plot = 7;
    plot.plotName = name;
    plot.analysis.unit = analysis::AnalysisUnit::kPa;
    analysis::SampleStats stats;
    stats.n = 1;
    // In kPa one decimal is written, so 1234.56 appears as 1234.6.
    stats.mean = stats.median = stats.min = stats.max = 1234.56;
    plot.analysis.layers = {{{0, 10}, stats}, {{10, 20}, {}}};
    return plot;
}

TEST(AnalysisTables, CsvQuotesWhatNeedsItAndLeavesMissingValuesEmpty) {
    // A stored name with a comma, a quote and a Latin-1 letter, blank-padded.
    const std::string csv =
        analysisTableText({plotNamed("A,\"B\"\xE9 ")}, AnalysisTable::layers, TableFormat::csv);
    // The padding blank is dropped, the inner quotes are doubled and the Latin-1 letter becomes
    // two UTF-8 bytes. An unset number leaves an empty field, while n is written as 0.
    EXPECT_EQ(csv,
              "plot,plot_name,top_cm,bottom_cm,n,mean,sd,median,min,max,unit\r\n"
              "7,\"A,\"\"B\"\"\xC3\xA9\",0,10,1,1234.6,,1234.6,1234.6,1234.6,kPa\r\n"
              "7,\"A,\"\"B\"\"\xC3\xA9\",10,20,0,,,,,,kPa\r\n");
}

TEST(AnalysisTables, JsonHasTheSameFieldsWithNullsAndNumbers) {
    const std::string json =
        analysisTableText({plotNamed("A\"\\B")}, AnalysisTable::layers, TableFormat::json);
    // Quote and backslash each gain a backslash.
    EXPECT_NE(json.find("{\"plot\": 7, \"plot_name\": \"A\\\"\\\\B\", \"top_cm\": 0, \"bottom_cm\": 10, "
                        "\"n\": 1, \"mean\": 1234.6, \"sd\": null, \"median\": 1234.6"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"n\": 0, \"mean\": null"), std::string::npos) << json;
    // No plots still give a valid JSON array.
    EXPECT_EQ(analysisTableText({}, AnalysisTable::plots, TableFormat::json), "[]\n");
}

TEST(AnalysisTables, RowsOfSeveralFilesBeginWithTheirSource) {
    const std::vector<AnalysedSource> two = {{"a.pen", {plotNamed("P")}}, {"b, c.pen", {plotNamed("Q")}}};
    const std::string csv = sourcesAnalysisText(two, AnalysisTable::plots, TableFormat::csv);
    EXPECT_EQ(csv.substr(0, csv.find('\r')), "source,plot,plot_name,penetrations,share_pct,class,threshold,"
                                              "class_depth_cm,unit,mean_moisture,excluded,threshold_preset,"
                                              "min_thickness_cm,moisture_ref,moisture_exponent,project_flags,"
                                              "moisture_fit_n,moisture_fit_r2");
    EXPECT_NE(csv.find("\r\na.pen,7,P,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\"b, c.pen\",7,Q,"), std::string::npos) << csv;
    const std::string json = sourcesAnalysisText(two, AnalysisTable::layers, TableFormat::json);
    EXPECT_NE(json.find("{\"source\": \"a.pen\", \"plot\": 7"), std::string::npos) << json;
    // One file keeps the table of one file.
    EXPECT_EQ(sourcesAnalysisText({two.front()}, AnalysisTable::layers, TableFormat::csv),
              analysisTableText({plotNamed("P")}, AnalysisTable::layers, TableFormat::csv));
}

}  // namespace
}  // namespace talmaro
