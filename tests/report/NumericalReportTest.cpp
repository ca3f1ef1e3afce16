// The numerical report: its rows in newtons and in MPa, in the single and the average view,
// the header of page 1 and of the continuation page, the page breaks, the UTF-8 form, and the
// LIST command's messages.
#include "report/NumericalReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "view/PlotFixture.h"

namespace talmaro::test {
namespace {

// Page 1: 18 header lines, then the top border, the column heads and the separator.
constexpr std::size_t kFirstRow = 21;
// Continuation pages: 4 header lines and the three table lines.
constexpr std::size_t kContinuationFirstRow = 7;

std::string utf8(const ReportLine& line) { return reportLineUtf8(line); }

// A recording printer: the pages it was given, and the outcome it reports.
class RecordingPrinter : public ReportPrintView {
public:
    // Set by a test before the call; both print functions return it unchanged.
    PrintOutcome outcome = PrintOutcome::printed;
    std::vector<ReportPage> pages;
    PrintRequest request;
    int graphs = 0;
    PrintOutcome printTextPages(const std::vector<ReportPage>& given, const PrintRequest& asked) override {
        pages = given;
        request = asked;
        return outcome;
    }
    PrintOutcome printGraphPage(const GraphPrintJob&, const PrintRequest&) override {
        ++graphs;
        return outcome;
    }
};

// The tests load penetrations, change the view through the display if needed, and then build the
// report with pages(), which reads the view afresh at each call.
class NumericalReportTest : public PlotFixture {
protected:
    NumericalReportTest() {
        texts.set(16, "Page");
        texts.set(26, "Resistance against depth");
        texts.set(27, "Unit: N");
        texts.set(28, "Unit: MPa");
        texts.set(84, "Project:");
        texts.set(85, "Plot:");
        texts.set(91, "Date:");
        texts.set(111, "cannot create the file");
        texts.set(148, "Table of values...");
    }

    void loadPens(int coneArea, std::vector<Pen> pens) {
        TestProject project;
        project.coneArea = coneArea;
        // The count has to be read before the vector is moved from on the next line.
        project.pensPerPlot = static_cast<int>(pens.size());
        project.pens = std::move(pens);
        load(project);
    }
    std::vector<ReportPage> pages() {
        // The legend switches and the average mode come from the display, so toggling a slot or
        // choosing the average changes the next report without loading again.
        return numericalReportPages(dataFile, display.penEnabled, display.averageMode, texts);
    }
    // The row of depth d, wherever it is printed.
    std::string row(const std::vector<ReportPage>& report, int d) {
        char start[16];
        // The six characters after the left border: two blanks, the depth in two places and two
        // blanks, for example "   5  " for 5 cm.
        std::snprintf(start, sizeof start, "  %2d  ", d);
        for (const ReportPage& page : report)
            for (const ReportLine& line : page)
                if (!line.empty() && line[0] == kFrame::vertical && utf8(line).compare(3, 6, start) == 0)
                    return utf8(line);
        // An unprinted depth gives an empty text, which then fails the comparison in the test.
        return "";
    }
};

TEST_F(NumericalReportTest, EveryTableLineIsNinePlusSixCharactersPerColumn) {
    // The width counts characters and not UTF-8 bytes: 9 + 6 x 1 = 15 and 9 + 6 x 20 = 129.
    struct Case {
        int pens, coneArea;
        std::size_t width;
    };
    for (const Case& c : {Case{1, 0, 15}, Case{1, 20, 15}, Case{20, 0, 129}, Case{20, 20, 129}}) {
        loadPens(c.coneArea, std::vector<Pen>(static_cast<std::size_t>(c.pens), flat(500)));
        const std::vector<ReportPage> report = pages();
        ASSERT_EQ(report.size(), 2u);
        for (const ReportPage& page : report) {
            // The pages differ in the length of their header. Going back three lines from the
            // first row takes in the top border, the column heads and the separator.
            const std::size_t first = &page == &report[0] ? kFirstRow : kContinuationFirstRow;
            for (std::size_t i = first - 3; i < page.size(); ++i)
                EXPECT_EQ(page[i].size(), c.width) << c.pens << " pens, line " << i << ": " << utf8(page[i]);
        }
    }
    // The frame of a one-penetration plot.
    loadPens(20, {flat(1000)});
    const ReportPage page = pages()[0];
    EXPECT_EQ(utf8(page[kFirstRow - 3]), "┌─────────────┐");
    EXPECT_EQ(utf8(page[kFirstRow - 2]), "│Depth  Pen 1 │");
    EXPECT_EQ(utf8(page[kFirstRow - 1]), "├─────────────┤");
    // 1000 N on 2.0 cm² is 5 N/mm², so 5.00 MPa.
    EXPECT_EQ(utf8(page[kFirstRow]), "│   0    5.00 │");
    EXPECT_EQ(utf8(page.back()), "└─────────────┘");
}

TEST_F(NumericalReportTest, SingleViewCellsInNewtonsAndMegapascals) {
    // At 5 cm: 1234 N, no reading (stopped at 3 cm) and 88 N.
    loadPens(20, {flat(1234), flat(50, 3), flat(88)});
    // 1234 N on 2.0 cm² is 6.17 MPa and 88 N is 0.44. The second penetration has stopped by 5 cm
    // and shows asterisks, whereas at 2 cm it still has its 50 N, printed as 0.25.
    EXPECT_EQ(row(pages(), 5), "│   5    6.17  ****  0.44 │");
    EXPECT_EQ(row(pages(), 2), "│   2    6.17  0.25  0.44 │");

    // An area of 0.8 cm² is too small for pressures, so the same readings appear in newtons.
    loadPens(8, {flat(1234), flat(50, 3), flat(88)});
    EXPECT_EQ(row(pages(), 5), "│   5    1234  ****    88 │");

    // Switched off in the legend: six blanks on every row, the column head stays.
    display.toggleSlot(0);
    // A switched-off penetration leaves blanks, which keeps it apart from a missing reading with
    // its asterisks, and the other columns stay in place.
    const std::vector<ReportPage> report = pages();
    EXPECT_EQ(row(report, 5), "│   5          ****    88 │");
    EXPECT_EQ(row(report, 80), "│  80          ****    88 │");
    EXPECT_EQ(utf8(report[0][kFirstRow - 2]), "│Depth  Pen 1 Pen 2 Pen 3 │");
}

TEST_F(NumericalReportTest, AverageViewPrintsMeanAndDeviationWheneverTheAverageIsShown) {
    // 100, 101 and 103 N down to 50 cm: mean 101, deviation 1.25 printed as 1.
    loadPens(0, {flat(100, 50), flat(101, 50), flat(103, 50)});
    display.setAverage(true);
    std::vector<ReportPage> report = pages();
    EXPECT_EQ(utf8(report[0][kFirstRow - 3]), "┌───────────────────┐");
    EXPECT_EQ(utf8(report[0][kFirstRow - 2]), "│Depth    Avg   Dev │");
    EXPECT_EQ(row(report, 10), "│  10     101     1 │");
    // At 60 cm all three have stopped: the mean shows asterisks and the deviation stays blank.
    EXPECT_EQ(row(report, 60), "│  60    ****       │");

    loadPens(10, {flat(100, 50), flat(101, 50), flat(103, 50)});
    display.setAverage(true);
    // On 1.0 cm² a newton is 0.01 MPa, so the mean of 101 N becomes 1.01.
    EXPECT_EQ(row(pages(), 10), "│  10    1.01  0.01 │");

    // The first penetration switched off before the average was chosen: the screen shows the
    // average of the others, and so does the report.
    display.setAverage(false);
    // Switched off in the single view, before the average is chosen again. Then 101 and 103 N
    // remain, with a mean of 102 N or 1.02 MPa.
    display.toggleSlot(0);
    display.setAverage(true);
    EXPECT_EQ(row(pages(), 10), "│  10    1.02  0.01 │");
}

TEST_F(NumericalReportTest, PageOneHoldsDepthsToThirtyFiveInNewtonsAndThirtyFourInMegapascals) {
    struct Case {
        int coneArea;
        bool average;
        int lastDepthOnPageOne;
    };
    // Both views are tried with both units, because the page break depends on the unit and not on
    // the view.
    for (const Case& c : {Case{0, false, 35}, Case{0, true, 35}, Case{20, false, 34}, Case{20, true, 34}}) {
        loadPens(c.coneArea, {flat(400), flat(600)});
        display.setAverage(c.average);
        const std::vector<ReportPage> report = pages();
        ASSERT_EQ(report.size(), 2u);
        const ReportPage& first = report[0];
        const ReportPage& second = report[1];
        // Depths start at 0, so the rows are one more than the last depth, and the bottom border
        // adds another line: 21 + 35 + 2 = 58 lines in newtons, and 57 in MPa.
        EXPECT_EQ(first.size(), kFirstRow + static_cast<std::size_t>(c.lastDepthOnPageOne) + 2);
        // The border takes three bytes in UTF-8 and the depth field six, hence the nine bytes
        // compared.
        EXPECT_EQ(utf8(first[first.size() - 2]).substr(0, 9),
                  "│  " + std::to_string(c.lastDepthOnPageOne) + "  ");
        // The table is closed with a bottom border on page 1 although it goes on overleaf.
        EXPECT_EQ(first.back()[0], kFrame::bottomLeft);

        EXPECT_EQ(utf8(second[0]), " Korvan Talmaro Vs.6.08   Page 2");
        EXPECT_EQ(utf8(second[1]), "");
        EXPECT_EQ(utf8(second[2]), "Project: FIELD1     Plot: PLOT1      Date: 25-04-12");
        EXPECT_EQ(utf8(second[3]), "");
        // The continuation page repeats the border, the column heads and the separator, so it can
        // be read alone.
        EXPECT_EQ(second[4], first[kFirstRow - 3]);
        EXPECT_EQ(second[5], first[kFirstRow - 2]);
        EXPECT_EQ(second[6], first[kFirstRow - 1]);
        // The next page goes on with the following depth, so no row is lost or printed twice.
        EXPECT_EQ(utf8(second[kContinuationFirstRow]).substr(0, 9),
                  "│  " + std::to_string(c.lastDepthOnPageOne + 1) + "  ");
        EXPECT_EQ(utf8(second[second.size() - 2]).substr(0, 9), "│  80  ");
        EXPECT_EQ(second.back(), first.back());
    }
}

TEST_F(NumericalReportTest, PageOneHeaderWithThePlotMeans) {
    TestProject project;
    project.coneArea = 20;
    project.coneAngle = 30;
    project.pensPerPlot = 2;
    Pen a = flat(1234);
    a.moisture = 23;
    a.position = {312123400, 31234500};
    Pen b = flat(1234);
    // With this one left out, the mean moisture is the 23.0 of the first penetration. The position
    // also comes from the first alone.
    b.moisture = 0;  // no valid moisture: left out
    project.pens = {a, b};
    load(project);
    dataFile.serialNumberText = "4711";
    const std::vector<ReportPage> report = pages();
    std::vector<std::string> lines;
    for (const ReportLine& line : report[0]) lines.push_back(utf8(line));
    // Unlike the graphical print, these lines have no leading blank, and the position has a blank
    // in place of the degree sign.
    const std::vector<std::string> expected = {
        "Korvan Talmaro Vs.6.08   Page 1",
        "",
        "Serial number: 4711      ",
        "Project: FIELD1  ",
        "User: ANNA    ",
        "Plot: PLOT1   ",
        "Date: 25-04-12",
        "Pens/plot: 2",
        "Penetrations: 2",
        "Cone: 2.0 cm2, 30 deg",
        "Speed: 2 cm/s",
        "Resistance against depth",
        "Unit: MPa",
        "",
        "Cone index:  6.2",  // 1234 N on 2 cm²
        "Moisture:  23.0 % VOL",
        "Position:  N52 01.234 E005 12.345",
        "",
    };
    // The page goes on with the table, so it may be longer than the header, but not shorter, or
    // the loop would read past its end.
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;

    // A plot that stops before 45 cm has no cone index; no moisture and no position either.
    loadPens(0, {flat(300, 44)});
    const ReportPage shallow = pages()[0];
    EXPECT_EQ(utf8(shallow[12]), "Unit: N");
    EXPECT_EQ(utf8(shallow[14]), "Cone index:  ---");
    EXPECT_EQ(utf8(shallow[15]), "Moisture:   ---");
    EXPECT_EQ(utf8(shallow[16]), "Position:  N00 00.000 E000 00.000");
}

TEST_F(NumericalReportTest, Utf8TextEndsEveryPageWithAFormFeed) {
    loadPens(0, {flat(400)});
    const std::string text = reportTextUtf8(pages());
    // One form feed for each of the two pages, the last page included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\f");
    EXPECT_NE(text.find("\n\xE2\x94\x8C\xE2\x94\x80"), std::string::npos);  // "┌─" after a line end
    // Latin-1 texts become two-byte UTF-8.
    EXPECT_EQ(reportLineUtf8(reportLineFromLatin1("Ger\xE4t \xB0")), "Ger\xC3\xA4t \xC2\xB0");
}

// A page that follows the table (the soil analysis) is numbered on from the table's pages.
TEST_F(NumericalReportTest, APageAfterTheTableCarriesItsPageNumber) {
    loadPens(0, {flat(400)});
    RecordingPrinter printer;
    const ReportPage analysis = {reportLineFromLatin1(" Report   Soil analysis"), reportLineFromLatin1("")};
    printNumerical(printer, person, dataFile, display.penEnabled, display.averageMode, texts, "/results",
                   {analysis});
    const std::size_t tablePages = pages().size();
    ASSERT_EQ(printer.pages.size(), tablePages + 1);
    EXPECT_EQ(reportLineUtf8(printer.pages.back().front()),
              " Report   Soil analysis   " + texts[16] + " " + std::to_string(tablePages + 1));
}

TEST_F(NumericalReportTest, ListReportsOnlyAFileThatCouldNotBeWritten) {
    loadPens(0, {flat(400)});
    RecordingPrinter printer;
    // Of the four outcomes one gives a message; a failing printer is not reported here, in
    // contrast to the GRAPH command.
    for (PrintOutcome outcome : {PrintOutcome::printed, PrintOutcome::cancelled,
                                 PrintOutcome::printerFailed, PrintOutcome::fileFailed}) {
        printer.outcome = outcome;
        printNumerical(printer, person, dataFile, display.penEnabled, display.averageMode, texts,
                       "/results");
        EXPECT_FALSE(person.busy);
    }
    EXPECT_EQ(person.messages, std::vector<std::string>{"cannot create the file"});
    // The printer holds the pages of the last round, which must equal those built directly from
    // the same view.
    EXPECT_EQ(printer.pages, pages());
    EXPECT_EQ(printer.request.title, "Table of values");
    EXPECT_EQ(printer.request.folder, "/results");
    // Built from project and plot name without their padding blanks, with an ending that differs
    // from that of the graph.
    EXPECT_EQ(printer.request.pdfFileName, "FIELD1-PLOT1-table.pdf");
}

}  // namespace
}  // namespace talmaro::test
