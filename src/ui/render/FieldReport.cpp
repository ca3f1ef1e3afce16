/*
 * Turns the content of a field report into printed pages: summary and verdict, maps, profiles with
 * layer tables, quality figures and explanatory notes. Work runs in two passes. The layout pass
 * sends each page's texts and drawings through one ReportFlow and gets back sheets of text boxes
 * and drawing callbacks; the paint pass then replays those sheets on a paged device, one page
 * each. The callbacks hold pointers into the content, which therefore has to stay alive and
 * unchanged until the last sheet is painted. Footers come after the layout, because the page count
 * isn't known before. PDF output is the same painting run on the device that writePdfFile hands
 * over.
 */
#include "ui/render/FieldReport.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTranslator>
#include <array>
#include <cmath>

#include "analysis/ThresholdPresets.h"
#include "common/Version.h"
#include "data/FieldValues.h"
#include "ui/render/FieldMapPainter.h"
#include "ui/render/PrescriptionMapPainter.h"
#include "ui/render/ReportProfiles.h"
#include "ui/render/ReportTable.h"
#include "ui/render/RenderedFile.h"
#include "ui/render/ReportFlow.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

namespace {

// The same margin on all four sides. On A4 it leaves 180 by 267 mm to print on, and the sizes
// below that follow the flow's width change with it.
constexpr double kMarginMm = 15;
constexpr int kResolution = 300;
// The translation context for lookups at run time. QT_TRANSLATE_NOOP needs the literal
// "FieldReport" at each text, so both spellings must stay equal, or the texts are collected under
// one context and looked up under another.
constexpr const char* kContext = "FieldReport";

// The words and numbers of the pages in the person's language.
class Words {
public:
    // Numbers follow the translator's language and not the system's, so that a page never mixes
    // the words of one language with the decimal sign of another. Without a translator, or with
    // one that names no language, both fall back to English. The translator is kept as a bare
    // pointer and has to outlive this object.
    explicit Words(const QTranslator* translator)
        : translator_(translator),
          locale_(translator != nullptr && !translator->language().isEmpty() ? QLocale(translator->language())
                                                                              : QLocale(QLocale::English)) {
        // Digits stay ungrouped: 12500 m³ prints as "12500" and not as "12,500", which a reader
        // used to a decimal comma could take for twelve and a half.
        locale_.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    QString operator()(const char* source) const { return translated(translator_, kContext, source); }
    QString number(double value, int decimals) const { return locale_.toString(value, 'f', decimals); }
    QString whole(long value) const { return locale_.toString(static_cast<qlonglong>(value)); }
    const QTranslator* translator() const { return translator_; }
    // The locale gives its decimal sign as a string; the profiles and layer tables take a single
    // character, so the first one is passed on.
    QChar decimalPoint() const { return locale_.decimalPoint().front(); }

private:
    const QTranslator* translator_;
    QLocale locale_;
};

// Two encodings arrive here: titles, names, dates and reasons are read as UTF-8, unit names and
// the AnalysisTexts words as Latin-1. Swapping the two helpers garbles every character beyond
// ASCII. Both go through c_str(), so a text ends at its first null character.
QString utf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }
QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

// The fonts of the pages.
struct Fonts {
    QFont title, heading, label, body, small;
    explicit Fonts(const ReportFlow& flow)
        : title(flow.font(20, true)), heading(flow.font(13, true)), label(flow.font(10, true)), body(flow.font(10)),
          small(flow.font(8)) {}
};

// Keeps the gaps above and below a section's heading equal on all pages. Page titles don't use it:
// they are written straight after newPage(), without the gap above.
void heading(ReportFlow& flow, const Fonts& fonts, const QString& text) {
    flow.space(flow.mm(5));
    flow.text(text, fonts.heading, flow.mm(20));
    flow.space(flow.mm(1.5));
}

// The hardpan shares the list with the depth layers and is told apart by its layer name alone. The
// pointer leads into `areas.rows` and is null when there is no such row, so callers test it first.
const AreaRow* hardpanRow(const FieldAreas& areas) {
    for (const AreaRow& row : areas.rows)
        if (row.layer == "hardpan") return &row;
    return nullptr;
}

// Cells times the area of one cell, in square metres, divided by the 10000 m² of a hectare: 400
// cells of 25 m² give 1 ha.
double hectares(const FieldAreas& areas, const AreaRow& row) {
    return static_cast<double>(row.atOrAbove) * areas.cellArea() / 10000.0;
}
// The share of the row's own cells, not of the whole grid: 150 of 600 cells give 25 %. A row
// without cells gives 0 instead of a division by zero.
double percent(const AreaRow& row) {
    return row.cells > 0 ? 100.0 * static_cast<double>(row.atOrAbove) / static_cast<double>(row.cells) : 0.0;
}

// An empty first date stands for no date at all, whatever the last one says. Dates are compared
// and printed as the text they arrive in; a field measured on one day shows that day once instead
// of a span.
QString datesText(const Words& w, const jobs::FieldReportContent& content) {
    if (content.firstDate.empty()) return w(QT_TRANSLATE_NOOP("FieldReport", "no date recorded"));
    if (content.firstDate == content.lastDate) return utf8(content.firstDate);
    return w(QT_TRANSLATE_NOOP("FieldReport", "%1 to %2")).arg(utf8(content.firstDate), utf8(content.lastDate));
}

QString coneText(const Words& w, const jobs::FieldReportContent& content) {
    // The area comes in tenths of a square centimetre, so 20 prints as "2.00". Dividing by 10.0
    // keeps the fraction even if the stored value is an integer.
    const QString cone = w(QT_TRANSLATE_NOOP("FieldReport", "%1 cm², %2°"))
                             .arg(w.number(content.coneArea / 10.0, 2), w.whole(content.coneAngle));
    // A set flag means a departure from the standard. The decision was taken by whoever set the
    // project's flags; nothing is compared here, and the figures in the sentence below are plain
    // text that has to agree with that test.
    const bool conforms = (content.projectFlags & analysis::kFlagCone) == 0;
    return cone + QStringLiteral(": ") +
           (conforms ? w(QT_TRANSLATE_NOOP("FieldReport", "conforms to ASABE S313.3"))
                     : w(QT_TRANSLATE_NOOP("FieldReport",
                                           "does not conform to ASABE S313.3 (30° with 3.23 or 1.30 cm²)")));
}

QString speedText(const Words& w, const jobs::FieldReportContent& content) {
    const QString speed = w(QT_TRANSLATE_NOOP("FieldReport", "%1 cm/s")).arg(w.whole(content.penSpeed));
    const bool conforms = (content.projectFlags & analysis::kFlagSpeed) == 0;
    return speed + QStringLiteral(": ") +
           (conforms ? w(QT_TRANSLATE_NOOP("FieldReport", "conforms to ASABE S313.3"))
                     : w(QT_TRANSLATE_NOOP("FieldReport", "does not conform to ASABE S313.3 (3 cm/s)")));
}

QString moistureText(const Words& w, const jobs::FieldReportContent& content) {
    // The part before the semicolon tells what was measured, the part after it what was done with
    // it, e.g. "mean 18.4 % (12 to 25 %); cone index as measured". The lowest and highest values
    // are only read when there is a mean.
    QString text = content.moistureMean
                       ? w(QT_TRANSLATE_NOOP("FieldReport", "mean %1 % (%2 to %3 %)"))
                             .arg(w.number(*content.moistureMean, 1), w.whole(content.moistureLow),
                                  w.whole(content.moistureHigh))
                       : w(QT_TRANSLATE_NOOP("FieldReport", "not measured"));
    // The first analysis speaks for the whole project here. A correction is reported only when
    // both its reference moisture and its exponent are present; with no analysis, or with one of
    // the two absent, the text says "as measured".
    const analysis::PlotAnalysis* first = content.firstAnalysis();
    if (first != nullptr && first->moistureReference && first->moistureExponent)
        text += QStringLiteral("; ") + w(QT_TRANSLATE_NOOP("FieldReport", "cone index corrected to %1 % (exponent %2)"))
                                           .arg(w.number(*first->moistureReference, 1),
                                                w.number(*first->moistureExponent, 3));
    else
        text += QStringLiteral("; ") + w(QT_TRANSLATE_NOOP("FieldReport", "cone index as measured"));
    return text;
}

// One sentence per class that some plot has, the severest first.
std::vector<QString> verdicts(const Words& w, const jobs::FieldReportContent& content) {
    // Indexed by the compaction class as a number, 0 for none up to 3 for severe. The order must
    // match the enum's values, as must the counts below.
    static const std::array<const char*, 4> sentences = {
        QT_TRANSLATE_NOOP("FieldReport", "%1 of %2 plots not compacted"),
        QT_TRANSLATE_NOOP("FieldReport", "%1 of %2 plots slightly compacted"),
        QT_TRANSLATE_NOOP("FieldReport", "%1 of %2 plots moderately compacted"),
        QT_TRANSLATE_NOOP("FieldReport", "%1 of %2 plots severely compacted")};
    // Plots without a class are left out of the total as well as of the counts. With five plots,
    // one of them unclassified, three severe and one not compacted, the lines read "3 of 4 plots
    // severely compacted" and "1 of 4 plots not compacted".
    std::array<int, 4> counts{};
    int classified = 0;
    for (const analysis::AnalysedPlot& plot : content.plots)
        if (plot.analysis.compaction) {
            ++counts[static_cast<std::size_t>(*plot.analysis.compaction)];
            ++classified;
        }
    std::vector<QString> lines;
    // Counts down so that the severest class comes first; a class without plots gets no sentence,
    // and with no classified plot the list stays empty.
    for (int c = 3; c >= 0; --c)
        if (counts[static_cast<std::size_t>(c)] > 0)
            lines.push_back(w(sentences[static_cast<std::size_t>(c)])
                                .arg(w.whole(counts[static_cast<std::size_t>(c)]), w.whole(classified)));
    return lines;
}

QString unitText(const analysis::PlotAnalysis& analysis) { return latin1(analysis::unitName(analysis.unit)); }

// Prints the value with the decimals that suit its unit, then where it comes from. The preset is
// looked up by the name stored with the analysis, not by its value, so a typed-in number equal to
// a preset still counts as one's own.
QString thresholdText(const Words& w, const analysis::PlotAnalysis& analysis) {
    const QString value = w.number(analysis.threshold, analysis::unitDecimals(analysis.unit)) + QLatin1Char(' ') +
                          unitText(analysis);
    const std::optional<analysis::ThresholdPreset> preset = analysis::findThresholdPreset(analysis.thresholdName);
    if (!preset) return value + QStringLiteral(": ") + w(QT_TRANSLATE_NOOP("FieldReport", "a value of one's own"));
    const std::string key = preset->key;
    QString source;
    // The last branch takes each preset whose key is none of the three named before it. A preset
    // added to the list therefore needs its own branch here, or it is printed with the source for
    // forest and turf.
    if (key == "root-limited")
        source = w(QT_TRANSLATE_NOOP("FieldReport",
                                     "root growth limited (Taylor, Roberson and Parker 1966; da Silva, Kay and Perfect 1994)"));
    else if (key == "300-psi")
        source = w(QT_TRANSLATE_NOOP("FieldReport", "300 psi, the extension rule of thumb (Duiker 2002)"));
    else if (key == "root-severely-limited")
        source = w(QT_TRANSLATE_NOOP("FieldReport",
                                     "root growth severely limited (Taylor, Roberson and Parker 1966; Bengough et al. 2011)"));
    else
        source = w(QT_TRANSLATE_NOOP("FieldReport", "forest and turf (Greacen and Sands 1980)"));
    return value + QStringLiteral(": ") + source;
}

// What the prescription says to do: the hectares to rip and how deep, and the soil it saves.
std::vector<QString> recommendation(const Words& w, const jobs::FieldReportContent& content) {
    // Three outcomes: no prescription, told with the reason it failed; a prescription that rips
    // nothing; or two sentences with figures. The checks come in this order because each later
    // step dereferences what the earlier one has tested.
    if (!content.prescription)
        return {w(QT_TRANSLATE_NOOP("FieldReport", "No prescription could be made: %1"))
                    .arg(utf8(content.prescriptionFault))};
    const analysis::TillageSummary& summary = content.prescription->summary;
    if (summary.rippedHa <= 0 || !summary.meanDepth)
        return {w(QT_TRANSLATE_NOOP("FieldReport", "No deep tillage needed."))};
    // The comparison is with ripping the whole field at the deepest depth the rules allow. If 600
    // m³ are moved instead of 2400 m³, the saving is 75 %; when no percentage was worked out a
    // dash takes its place.
    const int deepest = content.tillageRules.maxDepth;
    return {w(QT_TRANSLATE_NOOP("FieldReport", "Rip %1 ha of the %2 ha at a mean depth of %3 cm."))
                .arg(w.number(summary.rippedHa, 2), w.number(summary.fieldHa, 2), w.number(*summary.meanDepth, 1)),
            w(QT_TRANSLATE_NOOP("FieldReport",
                                "That moves %1 m³ of soil instead of %2 m³ ripping the whole field at %3 cm: %4 % saved."))
                .arg(w.number(summary.volumeM3, 0), w.number(summary.wholeFieldM3, 0), w.whole(deepest),
                     summary.savedPct ? w.number(*summary.savedPct, 1) : QStringLiteral("–"))};
}

void summaryPage(ReportFlow& flow, const Fonts& fonts, const Words& w, const jobs::FieldReportContent& content) {
    flow.text(utf8(content.title), fonts.title);
    flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "Field report of %1")).arg(utf8(content.source)), fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "The measurement")));
    // Stands for an empty operator name or serial number, so that the row keeps its place and the
    // reader sees that nothing was recorded.
    const QString none = QStringLiteral("–");
    flow.pairs({{w(QT_TRANSLATE_NOOP("FieldReport", "Measured")), datesText(w, content)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "Operator")),
                 content.operatorName.empty() ? none : utf8(content.operatorName)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "Logger serial number")),
                 content.serialNumber.empty() ? none : utf8(content.serialNumber)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "Cone")), coneText(w, content)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "Speed")), speedText(w, content)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "Soil moisture")), moistureText(w, content)}},
               fonts.label, fonts.body);

    const analysis::PlotAnalysis* first = content.firstAnalysis();
    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Verdict")));
    // Without a threshold there are no classes, areas or recommendation to tell, so the page ends
    // after one sentence; the other pages still follow. This return is also what makes `*first`
    // valid at the end of the function.
    if (first == nullptr || !first->thresholdAvailable) {
        flow.text(latin1(analysisTexts(w.translator()).noConeIndex), fonts.body);
        return;
    }
    for (const QString& line : verdicts(w, content)) flow.text(line, fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Compacted area")));
    const FieldAreas& areas = content.areas;
    // No rows means that no penetration has a position. This test must come before `largestLayer`
    // is used, since that is an index into the same list.
    if (areas.rows.empty()) {
        flow.text(w(QT_TRANSLATE_NOOP("FieldReport",
                                      "No penetration has a position: the areas and the maps cannot be worked out.")),
                  fonts.body);
    } else {
        const QString field = w(QT_TRANSLATE_NOOP("FieldReport", "%1 ha")).arg(w.number(areas.fieldArea / 10000.0, 2));
        // "hull" is a reserved word in `boundary`: the field is then the hull of the penetrations.
        // Any other text is printed as the boundary's name.
        const QString fieldOf =
            areas.boundary == "hull"
                ? w(QT_TRANSLATE_NOOP("FieldReport", "%1 (the hull of the penetrations)")).arg(field)
                : w(QT_TRANSLATE_NOOP("FieldReport", "%1 (boundary %2)")).arg(field, utf8(areas.boundary));
        // The default wording, kept when `largestLayer` is negative, which stands for no layer
        // reaching the threshold. Otherwise it has to be a valid index into `areas.rows`.
        QString layer = w(QT_TRANSLATE_NOOP("FieldReport", "no layer reaches the threshold"));
        if (content.largestLayer >= 0) {
            const AreaRow& row = areas.rows[static_cast<std::size_t>(content.largestLayer)];
            layer = w(QT_TRANSLATE_NOOP("FieldReport", "%1 cm: %2 ha (%3 %) at or above the threshold"))
                        .arg(utf8(row.layer), w.number(hectares(areas, row), 2), w.number(percent(row), 1));
        }
        std::vector<std::pair<QString, QString>> rows = {
            {w(QT_TRANSLATE_NOOP("FieldReport", "Field")), fieldOf},
            {w(QT_TRANSLATE_NOOP("FieldReport", "Most compacted layer")), layer}};
        if (const AreaRow* hardpan = hardpanRow(areas)) {
            QString text = w(QT_TRANSLATE_NOOP("FieldReport", "%1 ha (%2 %) of the field"))
                               .arg(w.number(hectares(areas, *hardpan), 2), w.number(percent(*hardpan), 1));
            // The depths are added only when both medians exist, as one end alone would not
            // describe the pan. The area is printed either way.
            if (hardpan->hardpanTop && hardpan->hardpanBottom)
                text += QStringLiteral("; ") + w(QT_TRANSLATE_NOOP("FieldReport", "median top %1 cm, bottom %2 cm"))
                                                   .arg(w.number(*hardpan->hardpanTop, 1),
                                                        w.number(*hardpan->hardpanBottom, 1));
            rows.push_back({w(QT_TRANSLATE_NOOP("FieldReport", "Hardpan")), text});
        }
        flow.pairs(rows, fonts.label, fonts.body);
    }

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Recommendation")));
    for (const QString& line : recommendation(w, content)) flow.text(line, fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Threshold")));
    flow.text(thresholdText(w, *first), fonts.body);
}

void mapsPage(ReportFlow& flow, const Fonts& fonts, const Words& w, const jobs::FieldReportContent& content) {
    flow.newPage();
    flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "Maps")), fonts.heading);
    // The layer map's problem decides for the whole page: when it has one, the hardpan map and the
    // prescription are left out too, and the text is the one the summary uses for a field without
    // positions.
    if (content.layerMap.problem != MapProblem::none) {
        flow.text(w(QT_TRANSLATE_NOOP("FieldReport",
                                      "No penetration has a position: the areas and the maps cannot be worked out.")),
                  fonts.body);
        return;
    }
    const FieldMapTexts texts = fieldMapTexts(w.translator());
    // Shares the room left on the page between two maps. The 4 mm taken off are the two gaps of 2
    // mm that the loop puts in front of them, so that both maps together fill the page and do not
    // run over it.
    const double height = (flow.room() - flow.mm(4)) / 2;
    for (const FieldMap* map : {&content.layerMap, &content.hardpanMap}) {
        flow.space(flow.mm(2));
        // The drawing runs long after this loop has ended, so the pointer and the texts are
        // captured by value. What the pointer leads to is still the caller's content, which has to
        // live until the sheets are painted.
        flow.drawing(height, [map, texts](QPainter& painter, const QRectF& area) {
            // The surface is made when painting, because only then is the final rectangle known.
            // It must come from the same layout that paintFieldMap uses: same area, same map and
            // no table lines in either call. Otherwise the colours would not lie under their dots.
            const QImage surface = fieldMapSurface(*map, fieldMapLayout(area, *map));
            paintFieldMap(painter, area, *map, texts, true, surface);
        });
    }
    if (!content.prescription) return;
    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Prescription: the working depth of each zone")));
    PrescriptionMapTexts zoneTexts = prescriptionMapTexts(w.translator());
    // The heading just above already names the picture, so the drawing gets an empty title.
    zoneTexts.title.clear();
    // Points into the optional inside `content`, to spare a copy of the shapes; the same lifetime
    // rule holds as for the maps above. Rules and texts are small enough to be copied into the
    // callback.
    const jobs::PrescriptionOutcome* outcome = &*content.prescription;
    const analysis::TillageRules rules = content.tillageRules;
    flow.drawing(flow.pageHeight() / 2, [outcome, rules, zoneTexts](QPainter& painter, const QRectF& area) {
        paintPrescriptionMap(painter, area, outcome->shapes, rules, zoneTexts);
    });
}

// The mean profile of every plot on one axis, then each plot's layer table under its name,
// share and class.
void profilesPage(ReportFlow& flow, const Fonts& fonts, const Words& w, const jobs::FieldReportContent& content) {
    flow.newPage();
    flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "Profiles")), fonts.heading);
    flow.space(flow.mm(2));
    ReportProfiles profiles;
    profiles.profiles = profileSetOf(content.plots);
    profiles.texts = reportProfilesTexts(w.translator());
    profiles.decimalPoint = w.decimalPoint();
    const QFont font = fonts.body;
    // Takes the smaller of 60 % of the room left and three quarters of the width. At a width of
    // 180 mm the chart is at most 135 mm high, and the first limit takes over when less than 225
    // mm are left. The rest of the page is for the tables.
    flow.drawing(
        std::min(flow.room() * 0.6, flow.width() * 0.75),
        [profiles, font](QPainter& painter, const QRectF& area) { paintReportProfiles(painter, area, profiles, font); },
        [profiles, font](const QRectF& area, const QPaintDevice& device) {
            // The second callback draws nothing: it lists the texts that do not fit their boxes on
            // a given device. It asks for the boxes with the same profiles and font as the
            // painting, so both must be changed together.
            QStringList faults;
            for (const ProfileTextBox& box : reportProfilesTextBoxes(area, profiles, font, &device)) {
                // Measured for the target device, since a font's size in pixels depends on its
                // resolution. QFontMetricsF takes a non-const device, hence the cast. Half a pixel
                // is allowed below for rounding.
                const QSizeF needed = QFontMetricsF(font, const_cast<QPaintDevice*>(&device))
                                          .boundingRect(box.box, box.flags, box.text)
                                          .size();
                if (needed.width() > box.box.width() + 0.5 || needed.height() > box.box.height() + 0.5)
                    faults << box.text;
            }
            return faults;
        });
    const std::array<std::string, 4> classes = analysisTexts(w.translator()).classes;
    ReportTableStyle style;
    style.font = fonts.body;
    for (const analysis::AnalysedPlot& plot : content.plots) {
        QString title = utf8(nameValue(plot.plotName));
        // The sentence needs both the share and the class; with one absent the plot's name stands
        // alone. All values go into a single arg() call, so a plot name that contains "%2" is not
        // itself filled in.
        if (plot.analysis.share && plot.analysis.compaction)
            title = w(QT_TRANSLATE_NOOP("FieldReport", "%1: %2 % of the penetrations reach the threshold; compaction %3"))
                        .arg(title, w.number(*plot.analysis.share, 1),
                             latin1(classes[static_cast<std::size_t>(*plot.analysis.compaction)]));
        const ReportTable table = layerTable(plot.analysis, profiles.texts, w.decimalPoint());
        // Measured at the full width of the flow with the device's own metrics; the extra unit
        // absorbs rounding. The height goes to the title's call as well as to the drawing, so both
        // reckon with the same table.
        const double height = reportTableHeight(table, flow.width(), style, &flow.device()) + 1;
        flow.space(flow.mm(3));
        flow.text(title, fonts.label, height);
        flow.space(flow.mm(1));
        flow.drawing(
            height,
            [table, style](QPainter& painter, const QRectF& area) {
                // The table is laid out anew from the rectangle it is given and the device being
                // painted on, because column widths and row heights depend on both.
                const ReportTableLayout layout = layoutReportTable(table, area.width(), style, painter.device());
                paintReportTable(painter, area.topLeft(), table, layout);
            },
            [table, style](const QRectF& area, const QPaintDevice& device) {
                const ReportTableLayout layout = layoutReportTable(table, area.width(), style, &device);
                QStringList faults;
                // Collects two kinds of fault: cells whose text doesn't fit, and a table that as a
                // whole needs more height than was set aside for it.
                for (const ReportCellFault& fault : checkReportTable(table, layout, &device)) faults << fault.text;
                if (layout.height() > area.height() + 0.5) faults << QStringLiteral("(the table is taller than its room)");
                return faults;
            });
    }
}

// A reason as the quality table writes it, in words: flag names become the flags' words.
QString reasonText(const Words& w, const std::string& reason);

// Returns an empty string for a word that is no flag, and reasonText relies on that to recognise a
// reason someone typed. A new flag needs a line here, or the reasons that name it are printed raw.
QString flagText(const Words& w, const std::string& flag) {
    if (flag == "empty") return w(QT_TRANSLATE_NOOP("FieldReport", "no reading at all"));
    if (flag == "short") return w(QT_TRANSLATE_NOOP("FieldReport", "stopped above the target depth"));
    if (flag == "refusal") return w(QT_TRANSLATE_NOOP("FieldReport", "stopped on hard ground"));
    if (flag == "spike") return w(QT_TRANSLATE_NOOP("FieldReport", "a reading far above its neighbours"));
    if (flag == "outlier") return w(QT_TRANSLATE_NOOP("FieldReport", "stands out of its plot"));
    if (flag == "no_moisture") return w(QT_TRANSLATE_NOOP("FieldReport", "no moisture reading"));
    if (flag == "no_position") return w(QT_TRANSLATE_NOOP("FieldReport", "no position"));
    if (flag == "outside") return w(QT_TRANSLATE_NOOP("FieldReport", "outside the boundary"));
    if (flag == "off") return w(QT_TRANSLATE_NOOP("FieldReport", "switched off"));
    return QString();
}

// Translates only when every part between commas is a known flag. "short, spike" becomes "stopped
// above the target depth, a reading far above its neighbours", while "short, wet corner" is
// returned whole as written, so that a sentence is never half translated.
QString reasonText(const Words& w, const std::string& reason) {
    QStringList parts;
    for (const QString& part : utf8(reason).split(QLatin1Char(','))) {
        const QString flag = flagText(w, part.trimmed().toStdString());
        if (flag.isEmpty()) return utf8(reason);  // a person's own reason stands as written
        parts << flag;
    }
    return parts.join(QStringLiteral(", "));
}

void qualityPage(ReportFlow& flow, const Fonts& fonts, const Words& w, const jobs::FieldReportContent& content) {
    flow.newPage();
    flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "Quality of the measurement")), fonts.heading);
    flow.space(flow.mm(2));
    const jobs::ReportQuality& q = content.quality;
    flow.pairs({{w(QT_TRANSLATE_NOOP("FieldReport", "Penetrations planned")), w.whole(q.planned)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "measured")), w.whole(q.measured)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "analysed")), w.whole(q.analysed)},
                {w(QT_TRANSLATE_NOOP("FieldReport", "left out")), w.whole(q.leftOut)}},
               fonts.label, fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Quality flags")));
    if (q.flags.empty()) flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "No penetration carries a flag.")), fonts.body);
    std::vector<std::pair<QString, QString>> flags;
    // The flag's stored name follows its words in brackets, as in "no position (no_position)", so
    // that a reader can find it again in the quality table.
    for (const jobs::ReportCount& flag : q.flags)
        flags.push_back({flagText(w, flag.name) + QStringLiteral(" (") + utf8(flag.name) + QLatin1Char(')'),
                         w.whole(flag.count)});
    if (!flags.empty()) flow.pairs(flags, fonts.body, fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Left out, and why")));
    if (q.reasons.empty()) flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "No penetration was left out.")), fonts.body);
    std::vector<std::pair<QString, QString>> reasons;
    // Reasons were counted by their stored text before they got here; translation only changes the
    // label, and no counts are merged.
    for (const jobs::ReportCount& reason : q.reasons) reasons.push_back({reasonText(w, reason.name), w.whole(reason.count)});
    if (!reasons.empty()) flow.pairs(reasons, fonts.body, fonts.body);

    heading(flow, fonts, w(QT_TRANSLATE_NOOP("FieldReport", "Soil moisture per plot")));
    std::vector<std::pair<QString, QString>> moisture;
    for (const analysis::AnalysedPlot& plot : content.plots)
        moisture.push_back({utf8(nameValue(plot.plotName)),
                            plot.analysis.meanMoisture
                                ? w(QT_TRANSLATE_NOOP("FieldReport", "%1 %")).arg(w.number(*plot.analysis.meanMoisture, 1))
                                : w(QT_TRANSLATE_NOOP("FieldReport", "not measured"))});
    flow.pairs(moisture, fonts.body, fonts.body);
}

void notesPage(ReportFlow& flow, const Fonts& fonts, const Words& w) {
    flow.newPage();
    flow.text(w(QT_TRANSLATE_NOOP("FieldReport", "Reading the results")), fonts.heading);
    // The macros only mark these texts for translation; the lookup happens in the loop below. The
    // limits of 2 MPa and of 30, 50 and 75 % are written into the sentences and not read from the
    // analysis, so a change to the class borders has to be made here as well.
    const std::array<std::pair<const char*, const char*>, 5> notes = {{
        {QT_TRANSLATE_NOOP("FieldReport", "Cone index"),
         QT_TRANSLATE_NOOP("FieldReport",
                           "The cone index is the force it takes to push the cone into the soil, divided by the "
                           "area of the cone's base, in megapascals (MPa). The higher it is, the harder it is for "
                           "roots to grow through the soil; from about 2 MPa on, root growth is limited.")},
        {QT_TRANSLATE_NOOP("FieldReport", "Why moisture matters"),
         QT_TRANSLATE_NOOP("FieldReport",
                           "Dry soil is harder than wet soil: the same field reads higher after a dry spell and "
                           "lower after rain. Compare fields and years measured at a similar moisture, or with the "
                           "cone index corrected to one reference moisture.")},
        {QT_TRANSLATE_NOOP("FieldReport", "The classes"),
         QT_TRANSLATE_NOOP("FieldReport",
                           "The class of a plot is the share of its penetrations that reach the threshold at the "
                           "class depth or less: none below 30 %, slight from 30 to 50 %, moderate above 50 up to "
                           "75 %, severe above 75 %.")},
        {QT_TRANSLATE_NOOP("FieldReport", "The hardpan"),
         QT_TRANSLATE_NOOP("FieldReport",
                           "A hardpan is a layer in which the cone index stays at or above the threshold. Its top "
                           "and bottom are the depths where it begins and ends; loosening the soil just below the "
                           "bottom breaks it, and ripping deeper than that moves soil for nothing.")},
        {QT_TRANSLATE_NOOP("FieldReport", "The maps"),
         QT_TRANSLATE_NOOP("FieldReport",
                           "The colours between the points are interpolated from the nearest penetrations: the "
                           "farther a place is from a penetration, the less certain its colour.")},
    }};
    for (const auto& [title, text] : notes) {
        heading(flow, fonts, w(title));
        flow.text(w(text), fonts.body);
    }
}

// Runs on the finished list of sheets, as "Page 2 of 6" needs the total. It adds boxes to the
// sheets and doesn't go through the flow, which would place them as body text.
void addFooters(std::vector<ReportSheet>& sheets, const ReportFlow& flow, const Fonts& fonts, const Words& w,
                const jobs::FieldReportContent& content) {
    const QRectF& page = flow.page();
    // "Ag" has both an ascender and a descender, so it measures a full line. The strip ends at the
    // page's bottom edge, inside the room that layoutFieldReport kept free.
    const double height = std::ceil(flow.textHeight(QStringLiteral("Ag"), fonts.small, page.width())) + 1;
    const QRectF line(page.left(), page.bottom() - height, page.width(), height);
    const QString program = QStringLiteral("Korvan Talmaro ") + utf8(versionText()).trimmed();
    const QString date = w(QT_TRANSLATE_NOOP("FieldReport", "Report of %1")).arg(utf8(content.reportDate));
    const int count = static_cast<int>(sheets.size());
    for (int i = 0; i < count; ++i) {
        const QString pageText = w(QT_TRANSLATE_NOOP("FieldReport", "Page %1 of %2")).arg(w.whole(i + 1), w.whole(count));
        // Three boxes of equal width, aligned left, centred and right, so the date stays in the
        // middle whatever the length of the texts beside it.
        const double third = line.width() / 3;
        std::vector<ReportTextBox>& texts = sheets[static_cast<std::size_t>(i)].texts;
        texts.push_back({QRectF(line.left(), line.top(), third, height), program, fonts.small, Qt::AlignLeft});
        texts.push_back({QRectF(line.left() + third, line.top(), third, height), date, fonts.small, Qt::AlignHCenter});
        texts.push_back({QRectF(line.right() - third, line.top(), third, height), pageText, fonts.small, Qt::AlignRight});
    }
}

}  // namespace

// Letter is used only when asked for; any other value gives A4. The flow works from the page
// rectangle it is handed, so the same layout code serves both.
QPageLayout fieldReportPageLayout(jobs::ReportPaper paper) {
    return QPageLayout(QPageSize(paper == jobs::ReportPaper::letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// `device` serves for measuring only and `page` is in its pixels; sheets laid out for one device
// do not fit another of a different resolution. The returned drawings point into `content`, so it
// must outlive them.
std::vector<ReportSheet> layoutFieldReport(const jobs::FieldReportContent& content, const QTranslator* translator,
                                           const QPaintDevice& device, const QRectF& page) {
    const Words w(translator);
    // A flow with no footer, used only to get fonts and measures. The real flow needs the footer's
    // height when it is made, and that height depends on the small font, which in turn comes from
    // a flow.
    ReportFlow probe(device, page, 0);
    const Fonts fonts(probe);
    // The text line rounded up, plus 4 mm. The strip drawn later is the same line plus one unit,
    // which leaves a gap of nearly 4 mm between the body and the footer.
    const double footer = std::ceil(probe.textHeight(QStringLiteral("Ag"), fonts.small, page.width())) + probe.mm(4);
    ReportFlow flow(device, page, footer);
    summaryPage(flow, fonts, w, content);
    mapsPage(flow, fonts, w, content);
    profilesPage(flow, fonts, w, content);
    qualityPage(flow, fonts, w, content);
    notesPage(flow, fonts, w);
    // A list of its own, which addFooters extends; the flow is not told about the footers.
    std::vector<ReportSheet> sheets = flow.sheets();
    addFooters(sheets, flow, fonts, w, content);
    return sheets;
}

// Drawings come first so that texts lie on top of them. Each drawing is wrapped in save and
// restore, as it may change pen, font, clip or transform; without that, one picture's settings
// would carry over into the next and into the texts.
void paintReportSheet(QPainter& painter, const ReportSheet& sheet) {
    for (const ReportDrawing& drawing : sheet.drawings) {
        painter.save();
        drawing.paint(painter, drawing.rect);
        painter.restore();
    }
    painter.setPen(Qt::black);
    for (const ReportTextBox& box : sheet.texts) {
        painter.setFont(box.font);
        painter.drawText(box.rect, box.flags, box.text);
    }
}

// False means that the painter could not start, a page could not be added or the painting could
// not be finished; pages painted before a failure are not taken back.
bool paintFieldReport(QPagedPaintDevice& device, const jobs::FieldReportContent& content,
                      const QTranslator* translator) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const std::vector<ReportSheet> sheets =
        layoutFieldReport(content, translator, device, QRectF(QPointF(0, 0), page.size()));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The device opens with its first page ready, so a new one is asked for only from the
        // second sheet on; asking before each sheet would put a blank page in front.
        if (i > 0 && !device.newPage()) return false;
        paintReportSheet(painter, sheets[i]);
    }
    return painter.end();
}

// The callback captures its arguments by reference and is therefore only valid while this call
// lasts. Its result tells writePdfFile whether the pages were painted in full.
WriteResult writeFieldReportPdf(const QString& path, const jobs::FieldReportContent& content,
                                const QTranslator* translator) {
    return writePdfFile(path, fieldReportPageLayout(content.paper), kResolution, utf8(content.title),
                        [&](QPagedPaintDevice& device) { return paintFieldReport(device, content, translator); });
}

}  // namespace talmaro::ui
