/*
 * Turns a finished plot analysis into fixed-width text lines, without computing any statistics
 * itself. Columns line up because heads and values are padded to the same widths, and a missing
 * value becomes a dash at the right edge of its cell. Two switches in the result steer the output:
 * thresholdAvailable decides between the compaction and hardpan text and a short note, and the
 * optional values decide between number and dash. analysisReportPage joins the pieces in Latin-1
 * and converts them to report lines as its last step.
 */
#include "report/LayerTable.h"

#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "report/NumericalReport.h"
#include "report/ReportHeader.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

using analysis::PlotAnalysis;

// Widths in characters. A layer text such as "  0 - 10" takes 8 of its 11; the full table is 11 +
// 5 + 5 * 11 = 71 wide before the unit, the compact one 11 + 5 + 2 * 9 = 34.
constexpr int kLayerWidth = 11, kCountWidth = 5, kValueWidth = 11;
// The project lines of the header that name the project and the plot: serial number,
// project, user, plot and date.
constexpr std::size_t kProjectAndPlotLines = 5;

// Both branches fill kValueWidth: a missing value is 10 blanks and a dash, so the columns to its
// right stay in place.
std::string valueCell(const std::optional<double>& value, const PlotAnalysis& result) {
    if (!value) return std::string(kValueWidth - 1, ' ') + "-";
    return decimalText(*value, analysis::unitDecimals(result.unit), kValueWidth);
}

// Right-aligns a head over its numbers. The text is cut to width - 1, so at least one blank parts
// it from the column before: at width 11 a 12-character word keeps 10 characters. The width must
// be at least 1. Counting bytes works because the texts are Latin-1, one byte per character.
std::string headCell(const std::string& text, int width) {
    const std::string cut = text.substr(0, static_cast<std::size_t>(width - 1));
    return std::string(static_cast<std::size_t>(width) - cut.size(), ' ') + cut;
}

std::string unitText(const PlotAnalysis& result) { return analysis::unitName(result.unit); }

}  // namespace

std::vector<std::string> layerTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    std::vector<std::string> lines;
    lines.push_back(fixedWidth(texts.layer, kLayerWidth) + headCell(texts.count, kCountWidth) +
                    headCell(texts.mean, kValueWidth) + headCell(texts.deviation, kValueWidth) +
                    headCell(texts.median, kValueWidth) + headCell(texts.minimum, kValueWidth) +
                    headCell(texts.maximum, kValueWidth) + "  " + unitText(result));
    for (const analysis::LayerSummary& layer : result.layers) {
        const analysis::SampleStats& s = layer.stats;
        // Mean, median, minimum and maximum are plain numbers that mean nothing when the layer has
        // no samples, so n = 0 turns them into dashes. The deviation needs no such wrapping: it is
        // optional in itself and can be absent on its own.
        const auto some = [&s](double v) { return s.n > 0 ? std::optional<double>(v) : std::nullopt; };
        lines.push_back(fixedWidth(rightAligned(layer.layer.top, 3) + " -" + rightAligned(layer.layer.bottom, 3),
                                   kLayerWidth) +
                        rightAligned(s.n, kCountWidth) + valueCell(some(s.mean), result) +
                        valueCell(s.sd, result) + valueCell(some(s.median), result) +
                        valueCell(some(s.min), result) + valueCell(some(s.max), result));
    }
    return lines;
}

std::vector<std::string> compactLayerTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    constexpr int narrow = 9;
    std::vector<std::string> lines = {fixedWidth(texts.layer, kLayerWidth) + headCell(texts.count, kCountWidth) +
                                      headCell(texts.mean, narrow) + headCell(texts.deviation, narrow) +
                                      "  " + unitText(result)};
    for (const analysis::LayerSummary& layer : result.layers) {
        const analysis::SampleStats& s = layer.stats;
        const int places = analysis::unitDecimals(result.unit);
        lines.push_back(fixedWidth(rightAligned(layer.layer.top, 3) + " -" + rightAligned(layer.layer.bottom, 3),
                                   kLayerWidth) +
                        rightAligned(s.n, kCountWidth) +
                        (s.n > 0 ? decimalText(s.mean, places, narrow) : std::string(narrow - 1, ' ') + "-") +
                        (s.sd ? decimalText(*s.sd, places, narrow) : std::string(narrow - 1, ' ') + "-"));
    }
    // The empty line is added in each case. After it come the note, the class with its share, or
    // nothing when the threshold exists but class or share is absent.
    lines.emplace_back();
    if (!result.thresholdAvailable) {
        lines.push_back(texts.noConeIndex);
    } else if (result.compaction && result.share) {
        lines.push_back(fillIn(texts.compaction, {texts.classes[static_cast<std::size_t>(*result.compaction)]}) +
                        " (" + decimalText(*result.share, 1, 0) + " %)");
    }
    return lines;
}

// Gives one line when there is no threshold or no class, otherwise two. A width of 0 asks
// decimalText for the bare number, because these values stand inside a sentence: a threshold of 2
// MPa reads "2.000 MPa".
std::vector<std::string> compactionLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    if (!result.thresholdAvailable) return {texts.noConeIndex};
    const int decimalsOfUnit = analysis::unitDecimals(result.unit);
    const std::string threshold = decimalText(result.threshold, decimalsOfUnit, 0) + " " + unitText(result);
    const std::string share = result.share ? decimalText(*result.share, 1, 0) : "-";
    // The order of the values is part of the contract with the share text: reaching, sampled,
    // threshold, class depth, share. A change here needs the same change in the text.
    std::vector<std::string> lines = {fillIn(texts.share, {std::to_string(result.reaching),
                                                           std::to_string(result.sampled), threshold,
                                                           std::to_string(result.classDepth), share})};
    if (result.compaction)
        lines.push_back(fillIn(texts.compaction, {texts.classes[static_cast<std::size_t>(*result.compaction)]}));
    return lines;
}

std::vector<std::string> hardpanTableLines(const PlotAnalysis& result, const AnalysisTexts& texts) {
    // An empty result tells analysisReportPage to leave out the separating line too;
    // compactionLines has already given the note.
    if (!result.thresholdAvailable) return {};
    const int decimalsOfUnit = analysis::unitDecimals(result.unit);
    const std::string threshold = decimalText(result.threshold, decimalsOfUnit, 0) + " " + unitText(result);
    std::vector<std::string> lines = {fillIn(texts.hardpanTitle, {threshold}), ""};
    constexpr int w = 12;
    lines.push_back(fixedWidth(texts.penetration, w) + headCell(texts.top, w) + headCell(texts.bottom, w) +
                    headCell(texts.thickness, w + 3) + headCell(texts.reachesEnd, w) +
                    headCell(texts.runs, 7) + headCell(texts.peak, w) + headCell(texts.peakDepth, w + 2));
    for (const analysis::PenetrationSummary& p : result.penetrations) {
        const auto& h = p.hardpan;
        // The arguments are evaluated before the call, so the callers still have to test `h`
        // before they read from it; `given` only chooses between number and dash.
        const auto number = [](bool given, long value, int width) {
            return given ? rightAligned(value, width) : std::string(static_cast<std::size_t>(width) - 1, ' ') + "-";
        };
        // The number takes 4 characters and the padding 8, which fills the first column of 12.
        // Hardpan and peak are tested separately: a penetration without a hardpan shows dashes
        // there and still shows its peak.
        lines.push_back(rightAligned(p.number, 4) + std::string(w - 4, ' ') + number(h.has_value(), h ? h->top : 0, w) +
                        number(h.has_value(), h ? h->bottom : 0, w) +
                        number(h.has_value(), h ? h->thickness() : 0, w + 3) +
                        headCell(h ? (h->reachesEnd ? texts.yes : texts.no) : "-", w) +
                        number(h.has_value(), h ? h->runs : 0, 7) +
                        (p.peak ? decimalText(*p.peak, decimalsOfUnit, w) : std::string(w - 1, ' ') + "-") +
                        number(p.peak.has_value(), p.peakDepth, w + 2));
    }
    return lines;
}

ReportPage analysisReportPage(const ProjectDataFile& data, const PlotAnalysis& result,
                              const AnalysisTexts& analysisTexts, const UiTexts& texts) {
    std::vector<std::string> lines = {reportTitle() + "   " + analysisTexts.title, ""};
    const std::vector<std::string> project = reportProjectLines(data, texts);
    // Keeps the first five project lines only; the size test guards against a shorter list.
    for (std::size_t i = 0; i < project.size() && i < kProjectAndPlotLines; ++i) lines.push_back(project[i]);
    lines.emplace_back();
    for (const std::string& line : layerTableLines(result, analysisTexts)) lines.push_back(line);
    lines.emplace_back();
    for (const std::string& line : compactionLines(result, analysisTexts)) lines.push_back(line);
    const std::vector<std::string> hardpans = hardpanTableLines(result, analysisTexts);
    if (!hardpans.empty()) lines.emplace_back();
    for (const std::string& line : hardpans) lines.push_back(line);
    ReportPage page;
    for (const std::string& line : lines) page.push_back(reportLineFromLatin1(" " + line));
    return page;
}

}  // namespace talmaro
