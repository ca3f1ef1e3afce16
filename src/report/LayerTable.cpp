/*
 * Turns a finished PlotAnalysis into fixed-pitch text lines: layer tables, share and class, the
 * basis of the results and the hardpans. It computes no soil figures; it chooses widths, decimals
 * and wording, and prints a dash where a value is absent. Each table first settles its column
 * widths from the heads and then uses the same widths for its rows, which is what keeps them
 * aligned. The line functions return plain Latin-1 strings, and analysisReportPage strings them
 * together and converts them to report lines as its last step.
 */
#include "report/LayerTable.h"

#include <algorithm>
#include <array>

#include "common/DecimalText.h"
#include "analysis/ThresholdPresets.h"
#include "common/FixedText.h"
#include "report/NumericalReport.h"
#include "report/ReportHeader.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

using analysis::PlotAnalysis;

// Usual widths in characters; columnWidth may widen them for a long head, so rows must use the
// widened value and not these constants.
constexpr int kLayerWidth = 11, kCountWidth = 5, kValueWidth = 11;
// The project lines of the header that name the project and the plot: serial number,
// project, user, plot and date.
constexpr std::size_t kProjectAndPlotLines = 5;

// The width of a column: its usual width, or wider where its head needs it (a blank
// before the head keeps the columns apart), so that no head is ever cut.
int columnWidth(const std::string& head, int usual) {
    // A head of 4 characters leaves a usual width of 11 as it is, while one of 18 makes the column
    // 19 wide. The size in bytes is the width on paper because the texts are Latin-1, one byte to
    // a character.
    return std::max(usual, static_cast<int>(head.size()) + 1);
}

// A column head right-aligned in its column's width.
std::string headCell(const std::string& text, int width) {
    // The padding is held at zero or more before the cast, since a negative number would become a
    // huge unsigned length. A text wider than its column is therefore kept whole and pushes the
    // rest of the line to the right.
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// The dash stands in the last place of the column, under the last digit of the figures. The width
// must be at least 1, as one less than it becomes a string length.
std::string valueCell(const std::optional<double>& value, const PlotAnalysis& result, int width) {
    if (!value) return std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
    return decimalText(*value, analysis::unitDecimals(result.unit), width);
}

// The first column: the layer's depths, left-aligned under its head.
std::string layerCell(const analysis::Layer& layer, int width) {
    // The layer from 0 to 10 becomes "  0 - 10", 8 characters, which fits the usual width of 11
    // and is filled up with blanks.
    return fixedWidth(rightAligned(layer.top, 3) + " -" + rightAligned(layer.bottom, 3), width);
}

std::string unitText(const PlotAnalysis& result) { return analysis::unitName(result.unit); }

}  // namespace

std::vector<std::string> layerTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    const int layerWidth = columnWidth(texts.layer, kLayerWidth);
    const int countWidth = columnWidth(texts.count, kCountWidth);
    // The order of the heads is the order of `values` below; the two arrays are matched by index
    // alone, so a new column must go into both at the same place.
    const std::array<const std::string*, 5> heads = {&texts.mean, &texts.deviation, &texts.median,
                                                     &texts.minimum, &texts.maximum};
    std::array<int, 5> widths{};
    std::string head = fixedWidth(texts.layer, layerWidth) + headCell(texts.count, countWidth);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        widths[i] = columnWidth(*heads[i], kValueWidth);
        head += headCell(*heads[i], widths[i]);
    }
    std::vector<std::string> lines = {head + "  " + unitText(result)};
    for (const analysis::LayerSummary& layer : result.layers) {
        const analysis::SampleStats& s = layer.stats;
        // A layer without samples still gets its row and its count of 0, but its mean, median and
        // extremes become dashes instead of figures that would look measured. The deviation is
        // passed on without this test.
        const auto some = [&s](double v) { return s.n > 0 ? std::optional<double>(v) : std::nullopt; };
        const std::array<std::optional<double>, 5> values = {some(s.mean), s.sd, some(s.median),
                                                             some(s.min), some(s.max)};
        std::string line = layerCell(layer.layer, layerWidth) + rightAligned(s.n, countWidth);
        for (std::size_t i = 0; i < values.size(); ++i) line += valueCell(values[i], result, widths[i]);
        lines.push_back(line);
    }
    return lines;
}

// With the usual widths a row takes 11 + 5 + 9 + 9 = 34 characters, against 11 + 5 + 5 * 11 = 71
// in the full table, which lets it stand beside the graph.
std::vector<std::string> compactLayerTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    const int layerWidth = columnWidth(texts.layer, kLayerWidth);
    const int countWidth = columnWidth(texts.count, kCountWidth);
    const int meanWidth = columnWidth(texts.mean, 9);
    const int deviationWidth = columnWidth(texts.deviation, 9);
    std::vector<std::string> lines = {fixedWidth(texts.layer, layerWidth) + headCell(texts.count, countWidth) +
                                      headCell(texts.mean, meanWidth) + headCell(texts.deviation, deviationWidth) +
                                      "  " + unitText(result)};
    for (const analysis::LayerSummary& layer : result.layers) {
        const analysis::SampleStats& s = layer.stats;
        lines.push_back(layerCell(layer.layer, layerWidth) + rightAligned(s.n, countWidth) +
                        valueCell(s.n > 0 ? std::optional<double>(s.mean) : std::nullopt, result, meanWidth) +
                        valueCell(s.sd, result, deviationWidth));
    }
    // This empty line is added in every case, so the table ends with it when there is a threshold
    // but no class or no share.
    lines.emplace_back();
    if (!result.thresholdAvailable) {
        lines.push_back(texts.noConeIndex);
    } else if (result.compaction && result.share) {
        // The class is used as an index, so texts.classes must hold its words in the order of the
        // enum's values.
        lines.push_back(fillIn(texts.compaction, {texts.classes[static_cast<std::size_t>(*result.compaction)]}) +
                        " (" + decimalText(*result.share, 1, 0) + " %)");
    }
    return lines;
}

// The result has one or two lines: the note alone, or the share line followed by the class line
// when there is a class. It is never empty, so the page can put it after an empty line without a
// test.
std::vector<std::string> compactionLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    if (!result.thresholdAvailable) return {texts.noConeIndex};
    const int decimalsOfUnit = analysis::unitDecimals(result.unit);
    const std::string threshold = decimalText(result.threshold, decimalsOfUnit, 0) + " " + unitText(result);
    const std::string share = result.share ? decimalText(*result.share, 1, 0) : "-";
    // A single sample has its own sentence where the texts supply one; if that text is empty, the
    // general sentence is used for it too.
    const std::string& shareText = result.sampled == 1 && !texts.shareOfOne.empty() ? texts.shareOfOne : texts.share;
    // The values fill the text by position: number reaching the threshold, number sampled,
    // threshold with unit, depth, share. A changed order here has to be made in the texts of all
    // languages as well.
    std::vector<std::string> lines = {fillIn(shareText, {std::to_string(result.reaching),
                                                           std::to_string(result.sampled), threshold,
                                                           std::to_string(result.classDepth), share})};
    if (result.compaction)
        lines.push_back(fillIn(texts.compaction, {texts.classes[static_cast<std::size_t>(*result.compaction)]}));
    return lines;
}

// The three parts are independent, and each is left out when it does not apply. The result may be
// empty, which callers use to decide whether a separating empty line is needed.
std::vector<std::string> analysisBasisLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    std::vector<std::string> lines;
    if (result.thresholdAvailable) {
        const std::string value =
            decimalText(result.threshold, analysis::unitDecimals(result.unit), 0) + " " + unitText(result);
        // The threshold is traced back to its preset by name, not by value. A name that is not
        // found counts as the person's own threshold, even if the number equals that of a preset.
        const auto preset = analysis::findThresholdPreset(result.thresholdName);
        const std::string basis = preset ? std::string(preset->name) + " (" + preset->source + ")" : texts.ownThreshold;
        lines.push_back(fillIn(texts.thresholdLine, {value, basis}));
    }
    if (result.moistureReference && result.moistureExponent) {
        // A fitted exponent is a computed figure and is cut to three decimals, so -1.4827 prints
        // as -1.483; a given one goes through exponentText like the reference moisture.
        const std::string exponent = result.moistureFit ? decimalText(*result.moistureExponent, 3, 0)
                                                        : analysis::exponentText(*result.moistureExponent);
        std::string line =
            fillIn(texts.correctedLine, {analysis::exponentText(*result.moistureReference), exponent});
        if (result.moistureFit)
            line += "; " + fillIn(texts.fittedLine, {std::to_string(result.moistureFit->pairs),
                                                     decimalText(result.moistureFit->r2, 3, 0)});
        lines.push_back(line);
    }
    // The title is written just before the first penetration left out, so a plot with none gets
    // neither title nor list.
    bool titled = false;
    for (const analysis::PenetrationSummary& p : result.penetrations) {
        if (p.excluded.empty()) continue;
        if (!titled) lines.push_back(texts.leftOutTitle);
        titled = true;
        // The reason as the person wrote it (UTF-8 in the exclusions file), in the print's Latin-1.
        lines.push_back("  " + fillIn(texts.leftOutLine, {std::to_string(p.number), utf8ToLatin1(p.excluded)}));
    }
    return lines;
}

// An empty result, not a title without rows, tells the page that there is no hardpan section, so
// the page adds no empty line for it.
std::vector<std::string> hardpanTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    if (!result.thresholdAvailable) return {};
    const int decimalsOfUnit = analysis::unitDecimals(result.unit);
    const std::string threshold = decimalText(result.threshold, decimalsOfUnit, 0) + " " + unitText(result);
    std::vector<std::string> lines = {fillIn(texts.hardpanTitle, {threshold}), ""};
    constexpr int w = 12;
    // The peak's unit in its head, as the layer table gives its unit.
    const std::string peakHead = texts.peak + " (" + unitText(result) + ")";
    // The number is printed in 4 characters and the rest of this column is filled with blanks
    // below; the usual width of 12 keeps that rest from going negative.
    const int penWidth = columnWidth(texts.penetration, w);
    const int topWidth = columnWidth(texts.top, w), bottomWidth = columnWidth(texts.bottom, w);
    const int thicknessWidth = columnWidth(texts.thickness, w + 3);
    const int endWidth = columnWidth(texts.reachesEnd, w), runsWidth = columnWidth(texts.runs, 7);
    const int peakWidth = columnWidth(peakHead, w), peakDepthWidth = columnWidth(texts.peakDepth, w + 2);
    lines.push_back(fixedWidth(texts.penetration, penWidth) + headCell(texts.top, topWidth) +
                    headCell(texts.bottom, bottomWidth) + headCell(texts.thickness, thicknessWidth) +
                    headCell(texts.reachesEnd, endWidth) + headCell(texts.runs, runsWidth) +
                    headCell(peakHead, peakWidth) + headCell(texts.peakDepth, peakDepthWidth));
    for (const analysis::PenetrationSummary& p : result.penetrations) {
        const auto& h = p.hardpan;
        // The value is passed even when nothing is given, and is then ignored. The zeros at the
        // calls only keep an empty hardpan from being dereferenced; they never reach the paper.
        const auto number = [](bool given, long value, int width) {
            return given ? rightAligned(value, width) : std::string(static_cast<std::size_t>(width) - 1, ' ') + "-";
        };
        // The peak has its own test, separate from the hardpan's: a penetration without a hardpan
        // shows dashes up to the runs and can still show a peak and its depth.
        lines.push_back(rightAligned(p.number, 4) + std::string(static_cast<std::size_t>(penWidth - 4), ' ') +
                        number(h.has_value(), h ? h->top : 0, topWidth) +
                        number(h.has_value(), h ? h->bottom : 0, bottomWidth) +
                        number(h.has_value(), h ? h->thickness() : 0, thicknessWidth) +
                        headCell(h ? (h->reachesEnd ? texts.yes : texts.no) : "-", endWidth) +
                        number(h.has_value(), h ? h->runs : 0, runsWidth) +
                        valueCell(p.peak, result, peakWidth) +
                        number(p.peak.has_value(), p.peakDepth, peakDepthWidth));
    }
    return lines;
}

ReportPage analysisReportPage(const ProjectDataFile& data, const PlotAnalysis& result,
                              const AnalysisTexts& analysisTexts, const UiTexts& texts) {
    std::vector<std::string> lines = {reportTitle() + "   " + analysisTexts.title, ""};
    const std::vector<std::string> project = reportProjectLines(data, texts);
    // Of the project lines only the first five are taken, up to the date; the size is tested too,
    // so a shorter list is simply used up.
    for (std::size_t i = 0; i < project.size() && i < kProjectAndPlotLines; ++i) lines.push_back(project[i]);
    lines.emplace_back();
    for (const std::string& line : layerTableLines(result, analysisTexts)) lines.push_back(line);
    lines.emplace_back();
    for (const std::string& line : compactionLines(result, analysisTexts)) lines.push_back(line);
    const std::vector<std::string> basis = analysisBasisLines(result, analysisTexts);
    if (!basis.empty()) lines.emplace_back();
    for (const std::string& line : basis) lines.push_back(line);
    const std::vector<std::string> hardpans = hardpanTableLines(result, analysisTexts);
    if (!hardpans.empty()) lines.emplace_back();
    for (const std::string& line : hardpans) lines.push_back(line);
    ReportPage page;
    // The leading blank and the conversion are applied here once for all parts, so the line
    // functions above must not add a margin of their own.
    for (const std::string& line : lines) page.push_back(reportLineFromLatin1(" " + line));
    return page;
}

}  // namespace talmaro
