// The export for spreadsheets: the wide and long tables against the readings, empty cells,
// units, both CSV dialects with their quoting and formula-looking names, several files into
// one table, and the XLSX workbook read back from its XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "common/AtomicFile.h"
#include "data/GpsText.h"
#include "report/SpreadsheetExport.h"
#include "xlsx/XlsxSheet.h"

namespace talmaro {
namespace {

namespace fs = std::filesystem;
using analysis::AnalysisUnit;

// A penetration with `readings` (depth, newtons) and nothing elsewhere.
PenetrationRecord penetration(std::initializer_list<std::pair<int, int>> readings, int moisture = 0,
                              GpsPosition position = {}) {
    // The array is filled with MISSING_FORCE before the listed readings go in, so a depth that is
    // not listed counts as not measured, which is different from a force of 0. A depth listed
    // twice keeps its last force.
    PenetrationRecord record;
    record.force.fill(MISSING_FORCE);
    for (const auto& [depth, force] : readings) record.force[static_cast<std::size_t>(depth)] = force;
    // The reading goes in the second of the two bytes. The default 0 is exported as an empty cell
    // with the flag no_moisture, as is 101.
    record.moisture = {0, static_cast<std::uint8_t>(moisture)};
    // Positions count hundred-thousandths of a minute, north and east positive: 312123400 is
    // 3121.234 minutes, and divided by 60 that is 52.0205667 degrees. The default position is
    // exported as empty lat and lon with the flag no_position.
    record.gps = gpsToBytes(position);
    return record;
}

// Project "FIELD" of user "ANNA", logger 12002507, cone 1.0 cm² 60°: plot 1 "WEST" of
// 14-05-24 with two penetrations, plot 2 "EAST" with a date that is none and one penetration.
SheetSource fieldProject(const std::string& projectName = "FIELD   ", int coneArea = 10) {
    // Names and dates are padded with blanks to fixed widths here, and the tables are expected to
    // show them trimmed: "FIELD   " becomes FIELD.
    SheetSource source;
    source.name = "field.pen";
    PenProject& p = source.project;
    p.serialNumberText = "12002507";
    p.header.projectName = projectName;
    p.header.userName = "ANNA    ";
    // In tenths of a square centimetre: 10 is exported as 1.0 and 5 as 0.5.
    p.header.coneArea = coneArea;
    p.header.coneAngle = 60;
    // Penetrations lie in one flat list and this number divides them over the plots: the first two
    // belong to plot 1, the third is penetration 1 of plot 2.
    p.pensPerPlot = 2;
    // Dates are day, month, year with two digits each, so 140524 is exported as 2024-05-14; six
    // blanks give an empty date.
    p.plots = {{"WEST    ", "140524"}, {"EAST    ", "      "}};
    // 52° 01.234' N, 5° 12.345' W
    p.penetrations = {penetration({{0, 100}, {1, 125}, {80, 32767}}, 25, {312123400, -31234500}),
                      penetration({{0, 5}}), penetration({{3, 1}}, 101)};
    return source;
}

// Splits at CR LF and drops the line ends. Text after the last CR LF is not returned but fails the
// expectation at the end, so a missing final line end shows up in each test that uses this. Quotes
// are not looked at.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends CR LF";
    return out;
}

// Shorthand for the tests that need only the text. The default choice gives MPa with nothing left
// out.
std::string csv(const std::vector<SheetSource>& sources, SheetTable table, SheetChoice choice = {},
                CsvDialect dialect = CsvDialect::comma) {
    // csvSheetText reports its row count here and it is dropped; the test with several files calls
    // csvSheetText itself to check that number.
    std::size_t rows = 0;
    return csvSheetText(sources, table, choice, dialect, rows);
}

// `count` empty fields after a field: as many commas.
std::string emptyDepths(int count) { return std::string(static_cast<std::size_t>(count), ','); }

// rfind with position 0 can match only at the very start, so the rest of a long row is not
// searched. As a named function it fits EXPECT_PRED2, which prints both texts when the check
// fails.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Each row has 100 columns: 13 that describe the penetration, 81 depths from d0 to d80, and 6 for
// flags, exclusion, threshold and moisture correction.
TEST(SpreadsheetExport, WideTableHasEveryColumnOfEveryPenetration) {
    const std::vector<std::string> rows = lines(csv({fieldProject()}, SheetTable::wide));
    ASSERT_EQ(rows.size(), 4u);
    std::string header = "project,user,logger_sn,plot,plot_name,pen,date,lat,lon,moisture,cone_cm2,cone_deg,unit";
    for (int d = 0; d <= 80; ++d) header += ",d" + std::to_string(d);
    EXPECT_EQ(rows[0], header + ",flags,excluded,threshold,threshold_preset,moisture_ref,moisture_exponent");
    // The threshold the flags were judged with; values as measured.
    const std::string judged = ",2.000,\"Root growth limited, 2.0 MPa\",,";
    // 100 N on 1.0 cm² is 1 MPa; 32767 N is the largest force a logger stores.
    EXPECT_EQ(rows[1], "FIELD,ANNA,12002507,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,1.0,60,MPa,"
                       "1.000,1.250" + emptyDepths(78) + ",327.670,," + judged);
    // 5 N on 1.0 cm² is 0.05 MPa at d0. The 80 commas after it open the empty d1 to d80, and the
    // next comma opens the flags. Several flags share one field, which is quoted because they are
    // separated by commas.
    EXPECT_EQ(rows[2], "FIELD,ANNA,12002507,1,WEST,2,2024-05-14,,,,1.0,60,MPa,0.050" + emptyDepths(80) +
                           ",\"short,no_moisture,no_position\"," + judged);
    // No valid date, no position, moisture 101 is no valid reading.
    EXPECT_EQ(rows[3], "FIELD,ANNA,12002507,2,EAST,1,,,,,1.0,60,MPa,,,,0.010" + emptyDepths(77) +
                           ",\"short,no_moisture,no_position\"," + judged);
}

// The project holds 3 + 1 + 1 = 5 readings, so five rows follow the header. A missing depth gives
// no row at all, where the wide table gives an empty cell.
TEST(SpreadsheetExport, LongTableHasOneRowPerReadingOnly) {
    const std::vector<std::string> rows = lines(csv({fieldProject()}, SheetTable::long_));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "project,user,logger_sn,plot,plot_name,pen,date,lat,lon,moisture,cone_cm2,cone_deg,"
                       "depth_cm,force_n,value,unit,flags,excluded,moisture_ref,moisture_exponent");
    // The four commas at the end stand for empty flags, excluded, moisture_ref and
    // moisture_exponent.
    EXPECT_EQ(rows[1], "FIELD,ANNA,12002507,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,1.0,60,0,100,1.000,MPa,,,,");
    EXPECT_EQ(rows[2], "FIELD,ANNA,12002507,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,1.0,60,1,125,1.250,MPa,,,,");
    // Depth 80 comes straight after depth 1 because nothing was measured between them.
    EXPECT_EQ(rows[3], "FIELD,ANNA,12002507,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,1.0,60,80,32767,327.670,MPa,,,,");
    EXPECT_EQ(rows[4], "FIELD,ANNA,12002507,1,WEST,2,2024-05-14,,,,1.0,60,0,5,0.050,MPa,"
                       "\"short,no_moisture,no_position\",,,");
    EXPECT_EQ(rows[5], "FIELD,ANNA,12002507,2,EAST,1,,,,,1.0,60,3,1,0.010,MPa,\"short,no_moisture,no_position\",,,");
}

// With the force in newtons and the cone area in tenths of a cm², the value in MPa is force /
// (area x 10): 125 / (10 x 10) = 1.25. MPa is written with three decimals, kPa and psi with one,
// newtons with none.
TEST(SpreadsheetExport, ValuesInEachUnitWithTheirDecimalsAndHalvesAwayFromZero) {
    const struct {
        AnalysisUnit unit;
        int coneArea;
        int force;
        const char* value;
        const char* unitName;
    } cases[] = {
        {AnalysisUnit::MPa, 200, 1, "0.001", "MPa"},      // 0.0005 MPa: a half
        {AnalysisUnit::MPa, 10, 125, "1.250", "MPa"},
        {AnalysisUnit::kPa, 10, 125, "1250.0", "kPa"},
        {AnalysisUnit::kPa, 40, 1, "2.5", "kPa"},
        {AnalysisUnit::psi, 10, 125, "181.3", "psi"},     // 1250 / 6.894757 = 181.297
        {AnalysisUnit::N, 10, 125, "125", "N"},
        {AnalysisUnit::kPa, 5, 125, "125", "N"},          // no cone index: newtons whatever asked
        {AnalysisUnit::MPa, 8, 7, "7", "N"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh project and cuts it to one plot with one reading at depth
        // 0, so the table is exactly a header and one row.
        SheetSource source = fieldProject("FIELD   ", c.coneArea);
        source.project.penetrations = {penetration({{0, c.force}})};
        source.project.plots.resize(1);
        SheetChoice choice;
        choice.unit = c.unit;
        const std::vector<std::string> rows = lines(csv({source}, SheetTable::long_, choice));
        ASSERT_EQ(rows.size(), 2u);
        // Skips the describing columns by searching for depth and force together; the + 1 drops
        // the comma before the depth. If the pair is not found, npos + 1 wraps to 0, the whole row
        // is compared and the check fails with the row printed.
        EXPECT_PRED2(startsWith, rows[1].substr(rows[1].find(",0," + std::to_string(c.force) + ",") + 1),
                     "0," + std::to_string(c.force) + "," + c.value + "," + c.unitName + ",")
            << c.unitName << " " << c.force;
    }
}

TEST(SpreadsheetExport, OffLeavesThosePenetrationsOutOfEveryPlot) {
    SheetChoice choice;
    // The number is the penetration's place within its plot, not in the file. Plot 2 has only a
    // penetration 1, so it disappears from the table, and of plot 1 only the second remains.
    choice.off = {1};
    const std::vector<std::string> rows = lines(csv({fieldProject()}, SheetTable::wide, choice));
    ASSERT_EQ(rows.size(), 2u);
    // The remaining penetration keeps its number 2 and is not renumbered to 1. The last 2 is the
    // first digit of its date.
    EXPECT_PRED2(startsWith, rows[1], "FIELD,ANNA,12002507,1,WEST,2,2");
}

TEST(SpreadsheetExport, SemicolonDialectWritesDecimalCommas) {
    const std::vector<std::string> rows =
        lines(csv({fieldProject()}, SheetTable::long_, {}, CsvDialect::semicolon));
    EXPECT_EQ(rows[0].substr(0, 24), "project;user;logger_sn;p");
    // Decimal commas need no quotes here since the separator is a semicolon. Whole numbers such as
    // the moisture 25 and the force 100 have no decimal mark in either dialect.
    EXPECT_EQ(rows[1], "FIELD;ANNA;12002507;1;WEST;1;2024-05-14;52,0205667;-5,2057500;25;1,0;60;0;100;1,000;MPa;;;;");
}

TEST(SpreadsheetExport, TextsAreQuotedWhenTheyNeedItAndNeverTakenAsFormulas) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::text;
    // The separator of the dialect decides about plain quoting, so "A,B" is quoted only in the
    // comma dialect. A text that begins with =, +, - or @ gets an apostrophe in front and is
    // quoted in both dialects. An equals sign further on, as in A=B, changes nothing.
    const struct {
        const char* text;
        const char* comma;
        const char* semicolon;
    } cases[] = {
        {"PLAIN", "PLAIN", "PLAIN"},
        {"A,B", "\"A,B\"", "A,B"},
        {"A;B", "A;B", "\"A;B\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"=1+2", "\"'=1+2\"", "\"'=1+2\""},
        {"+31", "\"'+31\"", "\"'+31\""},
        {"-5", "\"'-5\"", "\"'-5\""},
        {"@SUM(A1)", "\"'@SUM(A1)\"", "\"'@SUM(A1)\""},
        {"=A,\"B\"", "\"'=A,\"\"B\"\"\"", "\"'=A,\"\"B\"\"\""},
        {"A=B", "A=B", "A=B"},
    };
    for (const auto& c : cases) {
        cell.text = c.text;
        EXPECT_EQ(csvField(cell, CsvDialect::comma), c.comma) << c.text;
        EXPECT_EQ(csvField(cell, CsvDialect::semicolon), c.semicolon) << c.text;
    }
    // A negative number is a number, not a formula.
    SheetCell number;
    number.kind = SheetCell::Kind::number;
    // 5.25 is exact in binary, so with one decimal this is a true half: away from zero gives -5.3,
    // while rounding halves to even would give -5.2.
    number.value = -5.25;
    number.decimals = 1;
    EXPECT_EQ(csvField(number, CsvDialect::comma), "-5.3");
    EXPECT_EQ(csvField(number, CsvDialect::semicolon), "-5,3");

    // A logger name that looks like a formula, in the table itself (Latin-1 stored, UTF-8 out).
    const std::string text = csv({fieldProject("=HYPER\xE9 ")}, SheetTable::wide);
    // Three steps meet in this field: the padding blank is trimmed, the one byte E9 becomes the
    // two bytes C3 A9, and the leading equals sign brings the apostrophe and the quotes.
    EXPECT_PRED2(startsWith, lines(text)[1], "\"'=HYPER\xC3\xA9\",ANNA,1200");
}

TEST(SpreadsheetExport, SeveralFilesGoIntoOneTableEachInItsUnit) {
    SheetSource newtons = fieldProject("SMALL   ", 5);
    newtons.name = "small.pen";
    // Dashes in place of a serial number are exported as an empty logger_sn, not as text.
    newtons.project.serialNumberText = " ----- ";
    SheetChoice choice;
    choice.unit = AnalysisUnit::kPa;
    std::size_t count = 0;
    const std::vector<std::string> rows =
        lines(csvSheetText({fieldProject(), newtons}, SheetTable::wide, choice, CsvDialect::comma, count));
    // The count covers data rows only, 3 from each file; the single header makes seven lines.
    EXPECT_EQ(count, 6u);
    ASSERT_EQ(rows.size(), 7u);
    // kPa as chosen: 100 N on 1.0 cm² is 1000.0. The unit is settled for each file, so the second
    // one can stay in newtons in the same table.
    EXPECT_PRED2(startsWith, rows[1], "FIELD,ANNA,12002507,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,1.0,60,kPa,1000.0,1250.0,,");
    EXPECT_PRED2(startsWith, rows[3], "FIELD,ANNA,12002507,2,EAST,1,,,,,1.0,60,kPa,,,,10.0,,");
    // The second file: no serial number, no cone index, so newtons.
    EXPECT_PRED2(startsWith, rows[4], "SMALL,ANNA,,1,WEST,1,2024-05-14,52.0205667,-5.2057500,25,0.5,60,N,100,125,,");
    EXPECT_PRED2(startsWith, rows[6], "SMALL,ANNA,,2,EAST,1,,,,,0.5,60,N,,,,1,,");
}

// One plot of three penetrations of 2.0 MPa from 0 to 10 cm: at 20 % moisture, without a
// moisture reading, and at 25 % left out by the person ("stone"); corrected to 25 % with
// b = -1.5, so the first reads 2.0 x (25/20)^-1.5 = 1.431 MPa.
SheetSource correctedProject() {
    SheetSource source = fieldProject();
    PenProject& p = source.project;
    p.pensPerPlot = 3;
    p.plots.resize(1);
    // 200 N at the eleven depths from 0 to 10 cm, which is 2.0 MPa on the cone of 1.0 cm². All
    // three have a position, so no position flag mixes into the expected flags.
    const auto uniform = [](int moisture) {
        PenetrationRecord record = penetration({}, moisture, {312123400, -31234500});
        for (int depth = 0; depth <= 10; ++depth) record.force[static_cast<std::size_t>(depth)] = 200;
        return record;
    };
    p.penetrations = {uniform(20), uniform(0), uniform(25)};
    // Plot 1, penetration 3, both counted from 1.
    setExclusion(p.exclusions, 1, 3, "stone");
    return source;
}

SheetChoice correctedChoice() {
    SheetChoice choice;
    // One layer that covers exactly the measured depths, so its mean equals the value of any
    // single reading.
    choice.parameters.layers = {{0, 10}};
    choice.parameters.moisture = analysis::MoistureChoice{25, -1.5};
    return choice;
}

// The fields of a CSV row (no quoted separators in these rows but the flag lists).
std::vector<std::string> fields(const std::string& row) {
    // Starts with one empty field and opens another at each comma outside quotes, so n commas give
    // n + 1 fields and empty ones at the end are kept. That makes the comparison with the header's
    // size meaningful.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : row) {
        // Quotes only switch the state and are not copied, so "short,no_moisture" comes back as
        // one field without them. A doubled quote switches twice and leaves no character.
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TEST(SpreadsheetExport, PenetrationsLeftOutAndCorrectedValuesSayWhyInEveryTable) {
    const std::vector<std::string> wide = lines(csv({correctedProject()}, SheetTable::wide, correctedChoice()));
    ASSERT_EQ(wide.size(), 4u);
    const std::vector<std::string> head = fields(wide[0]);
    // Finds columns by their header name, so the checks do not depend on the column order. An
    // index found in the header is valid in a row because the sizes are asserted equal first.
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(head.begin(), head.end(), name) - head.begin());
    };
    const struct {
        const char* d0;
        const char* flags;
        const char* excluded;
    } rows[] = {
        {"1.431", "", ""},                      // the worked case
        {"", "no_moisture", "no_moisture"},     // cannot be corrected: left out, no values
        {"", "", "stone"},                      // the person's reason
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> row = fields(wide[i + 1]);
        ASSERT_EQ(row.size(), head.size());
        EXPECT_EQ(row[column("d0")], rows[i].d0) << i;
        EXPECT_EQ(row[column("d10")], rows[i].d0) << i;
        EXPECT_EQ(row[column("flags")], rows[i].flags) << i;
        EXPECT_EQ(row[column("excluded")], rows[i].excluded) << i;
        // The threshold and the correction settings stand in each row, also in those of
        // penetrations that were left out.
        EXPECT_EQ(row[column("threshold")], "2.000");
        EXPECT_EQ(row[column("threshold_preset")], "Root growth limited, 2.0 MPa");
        EXPECT_EQ(row[column("moisture_ref")], "25.0");
        EXPECT_EQ(row[column("moisture_exponent")], "-1.500");
    }

    // The long table keeps the raw force of a penetration left out, without its value.
    const std::vector<std::string> tidy = lines(csv({correctedProject()}, SheetTable::long_, correctedChoice()));
    // A header and 3 x 11 readings. The first readings of the three penetrations are therefore
    // rows 1, 12 and 23.
    ASSERT_EQ(tidy.size(), 34u);
    EXPECT_EQ(tidy[1].substr(tidy[1].find(",0,200,")), ",0,200,1.431,MPa,,,25.0,-1.500");
    EXPECT_EQ(tidy[12].substr(tidy[12].find(",0,200,")), ",0,200,,MPa,no_moisture,no_moisture,25.0,-1.500");
    EXPECT_EQ(tidy[23].substr(tidy[23].find(",0,200,")), ",0,200,,MPa,,stone,25.0,-1.500");

    // The layer table counts the plot's penetrations left out; the files' table says how.
    std::vector<SheetRow> layerRows;
    forEachLayerRow({correctedProject()}, correctedChoice(), correctedChoice().parameters,
                    [&](const SheetRow& row) { layerRows.push_back(row); });
    // One plot and one layer make one row.
    ASSERT_EQ(layerRows.size(), 1u);
    EXPECT_EQ(sheetNumberText(layerRows[0][5]), "1") << "n";
    EXPECT_EQ(sheetNumberText(layerRows[0][6]), "1.431") << "mean";
    // Penetration 2 for its missing moisture and penetration 3 for the stone. Both are counted
    // here, while n and the mean come from penetration 1 alone.
    EXPECT_EQ(sheetNumberText(layerRows[0].back()), "2") << "excluded";
    std::vector<std::string> source;
    forEachSourceRow({correctedProject()}, correctedChoice(), [&](const SheetRow& row) {
        for (const SheetCell& cell : row)
            source.push_back(cell.kind == SheetCell::Kind::number ? sheetNumberText(cell) : std::string(cell.text));
    });
    // One file gives one row, so the collected cells must match the header in number. This also
    // makes the step over the first six cells below valid.
    ASSERT_EQ(source.size(), sheetSourceHeader().size());
    EXPECT_EQ(std::vector<std::string>(source.begin() + 6, source.end()),
              (std::vector<std::string>{"3", "2", "speed,cone", "2.000", "Root growth limited, 2.0 MPa", "1",
                                        "25.0", "-1.500", "", ""}));
}

// ---- XLSX read back: the parts of the zip as text, by `unzip -p`.

class XlsxReadBack : public ::testing::Test {
protected:
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folders.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("talmaro-sheet-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    // Also runs after a failed assertion, so the folder does not stay behind.
    void TearDown() override { fs::remove_all(folder_); }

    // Needs unzip on the machine. If the tool, the file or the part is missing, the result is an
    // empty text and not an error, so a check that something is absent proves something only
    // beside one that finds something in the same part.
    std::string part(const std::string& file, const std::string& name) const {
        const std::string command = "unzip -p '" + file + "' '" + name + "' 2>/dev/null";
        // unique_ptr does not call pclose on a null pipe, and the loop tests the pipe before it
        // reads, so a failed popen ends in an empty text.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string text;
        char buffer[4096];
        for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
        return text;
    }
    // The XML of cell `ref` (e.g. "B2") in a sheet's XML, "<c r=\"B2\" ...>...</c>" or "".
    static std::string cellXml(const std::string& sheet, const std::string& ref) {
        // The closing quote belongs to the search: without it "B2" would also match B20.
        const std::size_t start = sheet.find("<c r=\"" + ref + "\"");
        // A cell that was not written gives an empty text, which is how the tests below recognise
        // empty cells.
        if (start == std::string::npos) return {};
        const std::size_t close = sheet.find('>', start);
        // A cell without content closes itself with "/>" and has no "</c>"; searching for one
        // would run on into the next cell.
        if (sheet[close - 1] == '/') return sheet.substr(start, close + 1 - start);
        return sheet.substr(start, sheet.find("</c>", start) + 4 - start);
    }
    fs::path folder_;
};

TEST_F(XlsxReadBack, SheetsHoldNumbersDatesAndTextsWithAFrozenHeader) {
    const std::string path = (folder_ / "season.xlsx").string();
    SheetRequest request;
    request.format = SheetFormat::xlsx;
    request.xlsx = &writeXlsxWorkbook;
    // The layers are optional, and setting them is what adds the fourth sheet to this workbook.
    request.layers = analysis::AnalysisParameters();
    request.layers->layers = {{0, 10}};
    const SheetWritten written = writeSpreadsheet(path, {fieldProject("=SUM(1) ")}, request);
    ASSERT_EQ(written.result, SheetWriteResult::ok);
    EXPECT_EQ(written.rows.wide, 3u);
    EXPECT_EQ(written.rows.long_, 5u);
    // Two plots with one layer each. None of the three counts includes the header.
    EXPECT_EQ(written.rows.layers, 2u);

    const std::string book = part(path, "xl/workbook.xml");
    for (const char* name : {"name=\"wide\"", "name=\"long\"", "name=\"about\"", "name=\"layers\""})
        EXPECT_NE(book.find(name), std::string::npos) << name;
    // Sheets are numbered in the order wide, long, about, layers, and the parts below are read by
    // that number.
    const std::string wide = part(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(wide.find("ySplit=\"1\""), std::string::npos) << "header row frozen";
    // A formula-looking name is a plain text cell, never a formula.
    EXPECT_EQ(wide.find("<f>"), std::string::npos);
    // Unlike in the CSV there is no apostrophe in front: the cell type inlineStr already makes it
    // text.
    EXPECT_NE(cellXml(wide, "A2").find("<t>=SUM(1)</t>"), std::string::npos) << cellXml(wide, "A2");
    EXPECT_NE(cellXml(wide, "A2").find("t=\"inlineStr\""), std::string::npos);
    // logger_sn stays text; plot and pen are numbers.
    EXPECT_NE(cellXml(wide, "C2").find("<t>12002507</t>"), std::string::npos);
    EXPECT_NE(cellXml(wide, "D2").find("<v>1</v>"), std::string::npos);
    // A cell without a type attribute is a number in this format.
    EXPECT_EQ(cellXml(wide, "D2").find("t=\""), std::string::npos);
    // The date as the day number 45426 (2024-05-14) in a date format; none for plot 2.
    EXPECT_NE(cellXml(wide, "G2").find("<v>45426</v>"), std::string::npos) << cellXml(wide, "G2");
    EXPECT_EQ(cellXml(wide, "G4"), "");
    EXPECT_NE(cellXml(wide, "H2").find("<v>52.0205667</v>"), std::string::npos) << cellXml(wide, "H2");
    EXPECT_NE(cellXml(wide, "I2").find("<v>-5.20575</v>"), std::string::npos) << cellXml(wide, "I2");
    EXPECT_EQ(cellXml(wide, "H3"), "") << "no position: empty";
    EXPECT_NE(cellXml(wide, "J2").find("<v>25</v>"), std::string::npos);
    EXPECT_EQ(cellXml(wide, "J3"), "") << "no moisture: empty";
    // d0 is column N, d1 O, d2 P (missing), d80 column CP.
    EXPECT_NE(cellXml(wide, "M2").find("<t>MPa</t>"), std::string::npos);
    // Cells hold the plain value, 1 where the CSV has 1.000; the number format 0.000 checked
    // further down adds the decimals on display.
    EXPECT_NE(cellXml(wide, "N2").find("<v>1</v>"), std::string::npos);
    EXPECT_NE(cellXml(wide, "O2").find("<v>1.25</v>"), std::string::npos);
    EXPECT_EQ(cellXml(wide, "P2"), "");
    // CP is column 3 x 26 + 16 = 94, which is the 13 describing columns plus the 81 depths.
    EXPECT_NE(cellXml(wide, "CP2").find("<v>327.67</v>"), std::string::npos) << cellXml(wide, "CP2");

    const std::string styles = part(path, "xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"yyyy-mm-dd\""), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"0.000\""), std::string::npos);

    const std::string tidy = part(path, "xl/worksheets/sheet2.xml");
    // Row 6 is the header plus five readings, and column M is depth_cm, the thirteenth. The last
    // reading is the one at 3 cm in plot 2, and row 7 must not exist.
    EXPECT_NE(cellXml(tidy, "M6").find("<v>3</v>"), std::string::npos) << "depth of the last reading";
    EXPECT_EQ(cellXml(tidy, "A7"), "");
    const std::string about = part(path, "xl/worksheets/sheet3.xml");
    EXPECT_NE(about.find("<t>field.pen</t>"), std::string::npos);
    EXPECT_NE(about.find("<t>1.0 cm\xC2\xB2, 60\xC2\xB0</t>"), std::string::npos);
    EXPECT_NE(about.find("<t>version</t>"), std::string::npos);
    const std::string layers = part(path, "xl/worksheets/sheet4.xml");
    // Plot 1, layer 0-10: the two penetrations' means 1.125 and 0.05 MPa.
    EXPECT_NE(cellXml(layers, "F2").find("<v>2</v>"), std::string::npos) << layers;
}

TEST_F(XlsxReadBack, AFailedWriteLeavesNothingBehind) {
    // The folder "missing" is not created, neither here nor by the export, so writing has to fail.
    const std::string path = (folder_ / "missing" / "out.csv").string();
    SheetRequest request;
    SheetWritten written = writeSpreadsheet(path, {fieldProject()}, request);
    EXPECT_EQ(written.result, SheetWriteResult::notWritten);
    EXPECT_EQ(written.file.fault, WriteFault::noFolder);
    request.format = SheetFormat::xlsx;
    // Without a writer nothing is written, and it says so.
    EXPECT_EQ(writeSpreadsheet((folder_ / "out.xlsx").string(), {fieldProject()}, request).result,
              SheetWriteResult::failed);
    request.xlsx = &writeXlsxWorkbook;
    written = writeSpreadsheet(path, {fieldProject()}, request);
    EXPECT_EQ(written.file.fault, WriteFault::noFolder);
    // Covers temporary files and the folder "missing" as well, after all three attempts.
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(XlsxReadBack, ATableTooLongForASheetIsRefusedBeforeAnyWork) {
    // Static, because a lambda without captures can still use it.
    static bool called = false;
    SheetRequest request;
    request.format = SheetFormat::xlsx;
    request.xlsx = [](const std::string&, const std::vector<SheetSource>&, const SheetChoice&,
                      const analysis::AnalysisParameters*, XlsxCounts&) {
        called = true;
        return XlsxFault::none;
    };
    const SheetSource one = fieldProject();
    const std::size_t readings = sheetRowCount({one}, SheetTable::long_, {});
    // Also protects the division below from a zero.
    ASSERT_GT(readings, 0u);
    // Rounding down and adding one gives the smallest number of copies that exceeds the limit.
    // With a limit of 12 rows and 5 readings, 12 / 5 + 1 = 3 copies make 15 rows.
    const std::vector<SheetSource> season(kXlsxRowsPerSheet / readings + 1, one);
    const std::string path = (folder_ / "season.xlsx").string();
    const SheetWritten written = writeSpreadsheet(path, season, request);
    EXPECT_EQ(written.result, SheetWriteResult::tooManyRows);
    // A copy adds five rows to the long table but only three to the wide one, so the long table is
    // the one that outgrows the sheet.
    EXPECT_EQ(written.tooLarge, SheetTable::long_);
    EXPECT_EQ(written.tooLargeRows, season.size() * readings);
    // The refusal has to come from counting the rows, before the writer is reached.
    EXPECT_FALSE(called);
    EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace talmaro
