/*
 * Lays out the table of readings by depth as framed text pages, turns such pages into UTF-8, and
 * sends them to the printer view. numericalReportPages computes the average and the means, writes
 * the header of the first page, and then adds one row per depth, closing the frame and opening a
 * continuation page whenever its line counter is full. The frame fits only because borders, heads
 * and rows are all built from cells of six characters. printNumerical appends further pages after
 * these, so their numbers carry on from the table's.
 */
#include "report/NumericalReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/FixedText.h"
#include "common/Interaction.h"
#include "data/GpsText.h"
#include "data/ProjectDataFile.h"
#include "report/ReportHeader.h"
#include "report/TextExport.h"
#include "settings/UiTexts.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextPage = 16, kUiTextDepth = 29, kUiTextMean = 30, kUiTextDeviation = 31,
              kUiTextPen = 32, kUiTextProject = 84, kUiTextPlot = 85, kUiTextDate = 91,
              kUiTextPosition = 211, kUiTextCannotOpenFile = 111, kUiTextTableMenu = 148;

// Where the line counter stands after the header of page 1 (the MPa unit line counted one
// line more on the printer) and after the header of a continuation page.
constexpr int kFirstPageLinesForce = 21;
constexpr int kFirstPageLinesPressure = 22;
// These are starting values for the counter, not counts of lines: a continuation page opens with
// seven lines, a title, a project line, two empty lines and the three of the table head.
constexpr int kContinuationLines = 2;

// Six horizontal lines per column segment.
ReportLine horizontals(int segments) {
    return ReportLine(static_cast<std::size_t>(6 * segments), kFrame::horizontal);
}

// Top border, separator and bottom border: corner or tee, H6, H6 per segment, one horizontal
// line, corner or tee.
ReportLine border(char32_t left, char32_t right, int segments) {
    // The extra segment is the depth column, and the single line after the segments matches the
    // blank that ends each row. Ten columns give 6 * 11 + 1 = 67 characters between the corners,
    // the same as a row with 6 for the depth, 60 for the cells and 1 blank.
    return left + horizontals(1 + segments) + kFrame::horizontal + right;
}

ReportLine framed(const std::string& inside) {
    return kFrame::vertical + reportLineFromLatin1(inside) + kFrame::vertical;
}

// Table lines 19 to 21: top border, column heads, separator.
std::vector<ReportLine> tableHead(int columns, bool averageView, const UiTexts& texts) {
    // The average view has two cells, mean and deviation, whatever the number of penetrations.
    const int segments = averageView ? 2 : columns;
    std::string heads = fixedWidth(texts[kUiTextDepth], 5) + " ";
    if (averageView) {
        heads += "   " + fixedWidth(texts[kUiTextMean], 3) + "   " + fixedWidth(texts[kUiTextDeviation], 3);
    } else {
        // One blank, three characters of text and two of number make the six of a cell; a number
        // of three digits would not fit.
        for (int i = 1; i <= columns; ++i)
            heads += " " + fixedWidth(texts[kUiTextPen], 3) + rightAligned(i, 2);
    }
    heads += " ";
    return {border(kFrame::topLeft, kFrame::topRight, segments), framed(heads),
            border(kFrame::leftTee, kFrame::rightTee, segments)};
}

// One 6-character cell: a reading in N ("  %4d") or MPa (" %5.2f"). Readings, averages and
// spreads are whole newtons.
std::string valueCell(double value, int coneArea) {
    // Both forms must be six characters wide, 1 + 5 here and 2 + 4 for newtons, or the right edge
    // of the frame would shift.
    if (isPressureMode(coneArea)) return " " + pressureText(std::llround(value), coneArea, 2, 5);
    return "  " + rightAligned(static_cast<int>(value), 4);
}

std::string pageTitle(int page, const std::string& lead, const UiTexts& texts) {
    return lead + reportTitle() + "   " + texts[kUiTextPage] + " " + std::to_string(page);
}

}  // namespace

ReportLine reportLineFromLatin1(const std::string& latin1) {
    ReportLine line;
    line.reserve(latin1.size());
    // Latin-1 codes equal the first 256 code points, so a cast is enough. It goes through unsigned
    // char because a signed char would turn 0xB0, the degree sign, into a huge code point.
    for (char c : latin1) line += static_cast<char32_t>(static_cast<unsigned char>(c));
    return line;
}

// Code points up to U+FFFF are covered, in one, two or three bytes: the degree sign 0xB0 becomes
// C2 B0, and U+2500 becomes E2 94 80.
std::string reportLineUtf8(const ReportLine& line) {
    std::string utf8;
    utf8.reserve(line.size());
    for (char32_t c : line) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Box-drawing characters and everything else of the basic plane used here.
            utf8 += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::string reportTextUtf8(const std::vector<ReportPage>& pages) {
    std::string text;
    for (const ReportPage& page : pages) {
        for (const ReportLine& line : page) text += reportLineUtf8(line) + "\n";
        // The form feed closes every page, the last one included.
        text += '\f';
    }
    return text;
}

std::vector<ReportPage> numericalReportPages(const ProjectDataFile& data,
                                             const PenFlags& penEnabled, bool averageView,
                                             const UiTexts& texts) {
    const ProjectHeader& header = data.currentHeader;
    const PlotPenetrations& pens = data.plotPenetrations;
    const int coneArea = header.coneArea;
    // The count is limited before it serves as an index into the rows and the toggles. Columns
    // switched off are counted too, so the table keeps its width.
    const int columns = std::clamp(pens.count, 0, MAX_PENS_PER_PLOT);
    const int segments = averageView ? 2 : columns;
    // The average is needed in both views, because the means in the header are computed from its
    // forces.
    const PlotAverage average = computeAverage(pens, penEnabled);
    const PlotMeans means = computePlotMeans(pens, penEnabled, average.force);
    const std::vector<ReportLine> head = tableHead(columns, averageView, texts);
    const ReportLine bottom = border(kFrame::bottomLeft, kFrame::bottomRight, segments);

    std::vector<ReportPage> pages;
    int pageNumber = 1;
    ReportPage page;
    page.push_back(reportLineFromLatin1(pageTitle(pageNumber, "", texts)));
    page.emplace_back();
    for (const std::string& line : reportProjectLines(data, texts))
        page.push_back(reportLineFromLatin1(line));
    page.emplace_back();
    page.push_back(reportLineFromLatin1(reportConeIndexLine(means.coneIndex, coneArea, texts)));
    page.push_back(reportLineFromLatin1(reportMoistureLine(means.meanMoisture, texts)));
    // The position with a blank between degrees and minutes, as in the files.
    page.push_back(reportLineFromLatin1(
        texts[kUiTextPosition] + "  " +
        formatGps(static_cast<std::int32_t>(std::trunc(means.meanLatitude)),
                  static_cast<std::int32_t>(std::trunc(means.meanLongitude)), kGpsFileSeparator)));
    page.emplace_back();
    page.insert(page.end(), head.begin(), head.end());

    // The first page takes as many rows as the counter has steps left to kReportPageLines, so the
    // table in pressure units gets one row less on it than the table in newtons.
    int lineCounter = isPressureMode(coneArea) ? kFirstPageLinesPressure : kFirstPageLinesForce;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const auto step = static_cast<std::size_t>(d);
        // Two blanks, two digits and two blanks fill the six characters of the depth column.
        std::string row = "  " + rightAligned(d, 2) + "  ";
        if (averageView) {
            // A depth without an average fills both cells at once, 12 characters, so the missing
            // deviation is simply blank.
            if (average.force[step] == MISSING_FORCE)
                row += "  ****      ";
            else
                row += valueCell(average.force[step], coneArea) +
                       valueCell(average.spread[step], coneArea);
        } else {
            for (int c = 0; c < columns; ++c) {
                const auto column = static_cast<std::size_t>(c);
                const int force = pens.rows[column].force[step];
                // A penetration switched off keeps an empty cell under its head, while a missing
                // reading of one switched on shows asterisks. The toggle is tested first, so a
                // column switched off never shows asterisks.
                if (!penEnabled[column])
                    row += "      ";
                else if (force == MISSING_FORCE)
                    row += "  ****";
                else
                    row += valueCell(force, coneArea);
            }
        }
        page.push_back(framed(row + " "));
        ++lineCounter;
        // A full page continues on the next one; after the last row there is nothing to
        // continue.
        if (lineCounter == kReportPageLines && d + 1 < DEPTH_STEPS) {
            page.push_back(bottom);
            pages.push_back(std::move(page));
            // The page has been moved from and its content is unspecified, so it is given a fresh
            // value before lines are added again.
            page = ReportPage{};
            ++pageNumber;
            lineCounter = kContinuationLines;
            page.push_back(reportLineFromLatin1(pageTitle(pageNumber, " ", texts)));
            page.emplace_back();
            page.push_back(reportLineFromLatin1(
                texts[kUiTextProject] + " " + fixedWidth(header.projectName, kNameLength) + "   " +
                texts[kUiTextPlot] + " " + fixedWidth(data.currentPlotRecord.plotName, kNameLength) +
                "   " + texts[kUiTextDate] + " " +
                fixedWidth(plotDateText(data.currentPlotRecord.plotDate), 8)));
            page.emplace_back();
            page.insert(page.end(), head.begin(), head.end());
        }
    }
    // The last page is closed here and not in the loop, since the loop closes a page only when
    // another row follows.
    page.push_back(bottom);
    pages.push_back(std::move(page));
    return pages;
}

// The number is taken before the page is added: after two table pages the first extra page becomes
// 3. Each page is copied because its first line is lengthened; a page without lines is added
// unnumbered but still counts. `extra` must not be the same vector as `pages`, which grows during
// the loop.
void appendNumberedPages(std::vector<ReportPage>& pages, const std::vector<ReportPage>& extra,
                         const UiTexts& texts) {
    for (ReportPage page : extra) {
        if (!page.empty())
            page.front() += reportLineFromLatin1("   " + texts[kUiTextPage] + " " + std::to_string(pages.size() + 1));
        pages.push_back(std::move(page));
    }
}

void printNumerical(ReportPrintView& printer, Interaction& person, const ProjectDataFile& data,
                    const PenFlags& penEnabled, bool averageView, const UiTexts& texts,
                    const std::string& resultsDir, const std::vector<ReportPage>& extraPages) {
    person.setBusyCursor(true);
    std::vector<ReportPage> pages = numericalReportPages(data, penEnabled, averageView, texts);
    appendNumberedPages(pages, extraPages, texts);
    PrintRequest request;
    request.title = reportDialogTitle(texts[kUiTextTableMenu]);
    request.folder = resultsDir;
    request.pdfFileName = fileNameFromFirstWord(data.currentHeader.projectName, "") + "-" +
                          fileNameFromFirstWord(data.currentPlotRecord.plotName, "-table.pdf");
    // No busy cursor over the print dialog, which waits for the person.
    person.setBusyCursor(false);
    if (printer.printTextPages(pages, request) == PrintOutcome::fileFailed) {
        // The printer's reason is preferred; the general text stands in only when it gives none.
        const std::string why = printer.fileFailure();
        person.message(why.empty() ? texts[kUiTextCannotOpenFile] : why);
    }
}

}  // namespace talmaro
