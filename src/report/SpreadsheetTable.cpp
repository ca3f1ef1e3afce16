/*
 * Turns loaded measurement files into table rows of typed cells, without deciding how a cell is
 * finally written. For each source it gathers the project's repeated texts and its analysis, then
 * visits the penetrations and hands each row to a callback; the wide and long tables share one
 * such walk, while the layer and source tables have their own. Rows and their buffers are reused
 * and text cells are views, so a visitor must use or copy a row before it returns. The header
 * functions and the row builders must keep the same column order, since nothing checks one against
 * the other.
 */
#include "report/SpreadsheetTable.h"

#include <algorithm>
#include <iterator>

#include "analysis/ProjectAnalysis.h"
#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "data/ProjectRecords.h"
#include "data/FieldValues.h"

namespace talmaro {

namespace {

using analysis::AnalysisUnit;

constexpr int kDegreeDecimals = 7;

// The order here must match the pushes in identify, cell for cell.
std::vector<std::string> identifyingColumns() {
    return {"project", "user", "logger_sn", "plot", "plot_name", "pen", "date", "lat",
            "lon",     "moisture", "cone_cm2", "cone_deg"};
}

// The columns after the readings: what the analysis says of the penetration, the threshold it
// was judged with (wide table only), and how its values were made.
constexpr const char* kQualityColumns[] = {"flags", "excluded"};
constexpr const char* kThresholdColumns[] = {"threshold", "threshold_preset"};
constexpr const char* kCorrectionColumns[] = {"moisture_ref", "moisture_exponent"};
// Decimals of the correction's figures, as the analysis tables write them.
constexpr int kMoistureDecimals = 1;
constexpr int kExponentDecimals = 3;

// Keeps the value unrounded; the decimals only tell the writer how to round it.
SheetCell number(double value, int decimals) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::number;
    cell.value = value;
    cell.decimals = decimals;
    return cell;
}

// Stores a view, so the characters must live until the visitor is done; a temporary string passed
// here would dangle. Empty words still give a cell of kind text, not an empty one.
SheetCell text(std::string_view words) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::text;
    cell.text = words;
    return cell;
}

// An undated plot gives an empty cell, so a writer doesn't meet a date cell without a date.
SheetCell date(std::string_view iso) {
    SheetCell cell;
    if (iso.empty()) return cell;
    cell.kind = SheetCell::Kind::date;
    cell.text = iso;
    return cell;
}

bool isOff(const std::vector<int>& off, int pen) { return std::find(off.begin(), off.end(), pen) != off.end(); }

// The texts of a project that every row of it repeats, held while its rows are visited.
struct ProjectTexts {
    std::string project;
    std::string user;
    std::string loggerSn;
    // The unit must stay declared before the unit name and the decimals: members are initialised
    // in declaration order, and both are derived from it.
    AnalysisUnit unit;
    std::string_view unitName;
    int decimals;

    ProjectTexts(const PenProject& pen, AnalysisUnit chosen)
        : project(nameValue(pen.header.projectName)),
          user(nameValue(pen.header.userName)),
          loggerSn(serialNumberValue(pen.serialNumberText)),
          unit(sheetUnit(pen.header.coneArea, chosen)),
          unitName(analysis::unitName(unit)),
          decimals(sheetDecimals(unit)) {}
};

// What the analysis of a project says of its penetrations for the sheets: their flags and why
// they are left out, the threshold and the moisture correction, held while its rows are visited.
struct ProjectStanding {
    analysis::ProjectResults results;
    std::string thresholdName;
    SheetCell threshold;
    SheetCell moistureReference;
    SheetCell moistureExponent;

    // Runs the analysis once per project, over plots 1 to plotCount, on a copy of the parameters
    // whose unit is replaced by the one the project is written in. The threshold cell stays empty
    // when the analysis gives no threshold force; otherwise the force is converted with the
    // project's own cone area, so that it compares directly with the readings in the row.
    ProjectStanding(const PenProject& pen, const SheetChoice& choice, AnalysisUnit unit) {
        analysis::AnalysisParameters own = choice.parameters;
        own.unit = unit;
        std::vector<int> plots;
        for (int p = 1; p <= pen.plotCount(); ++p) plots.push_back(p);
        results = analysis::analyseMeasurement(pen, plots, choice.off, own);
        thresholdName = analysis::thresholdName(own);
        if (const std::optional<double> force = analysis::thresholdForceOf(pen, own))
            threshold = number(analysis::forceToUnit(*force, pen.header.coneArea, unit), sheetDecimals(unit));
        // A correction whose exponent could not be fitted corrects nothing (the job refuses it).
        if (own.moisture && results.moistureExponent) {
            // Set only when an exponent exists, so a positive reference_ tells factorOf that the
            // exponent can be dereferenced. The two correction cells are filled in the same step
            // and otherwise stay empty.
            reference_ = own.moisture->reference;
            moistureReference = number(reference_, kMoistureDecimals);
            moistureExponent = number(*results.moistureExponent, kExponentDecimals);
        }
    }

    // The factor the values of a penetration that counts are corrected by.
    double factorOf(const PenetrationRecord& record) const {
        // Zero means no correction is in force. The test must come first, because the exponent
        // below may hold no value.
        if (reference_ <= 0) return 1.0;
        return analysis::correctionFactor(record.moisture[1], reference_, *results.moistureExponent);
    }

private:
    double reference_ = 0;
};

// The identifying columns of one penetration into `row` (cleared first).
void identify(const ProjectTexts& texts, const PenProject& pen, const PenetrationFacts& facts, SheetRow& row) {
    // Clearing keeps the vector's capacity, so the next penetration can reuse the storage.
    row.clear();
    row.push_back(text(texts.project));
    row.push_back(text(texts.user));
    row.push_back(text(texts.loggerSn));
    row.push_back(number(facts.plot, 0));
    row.push_back(text(facts.plotName));
    row.push_back(number(facts.pen, 0));
    row.push_back(date(facts.date));
    // Without a position both coordinates are empty cells, not 0, which would be a real place. The
    // columns keep their places.
    row.push_back(facts.position ? number(facts.position->latitude, kDegreeDecimals) : SheetCell());
    row.push_back(facts.position ? number(facts.position->longitude, kDegreeDecimals) : SheetCell());
    row.push_back(facts.moisture ? number(*facts.moisture, 0) : SheetCell());
    // The area is held in tenths of a cm²: 33 becomes 3.3. Dividing by 10 as an integer would give
    // 3.
    row.push_back(number(pen.header.coneArea / 10.0, 1));
    row.push_back(number(pen.header.coneAngle, 0));
}

}  // namespace

const std::vector<std::string>& sheetHeader(SheetTable table) {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. With depths d0 to d80 the wide table has 12 identifying columns, the unit, 81
    // readings and 6 closing columns: 100 in all.
    static const std::vector<std::string> wide = [] {
        std::vector<std::string> columns = identifyingColumns();
        columns.push_back("unit");
        for (int depth = 0; depth < DEPTH_STEPS; ++depth) columns.push_back("d" + std::to_string(depth));
        columns.insert(columns.end(), std::begin(kQualityColumns), std::end(kQualityColumns));
        columns.insert(columns.end(), std::begin(kThresholdColumns), std::end(kThresholdColumns));
        columns.insert(columns.end(), std::begin(kCorrectionColumns), std::end(kCorrectionColumns));
        return columns;
    }();
    // The long table has 12 + 4 + 2 + 2 = 20 columns. It leaves the threshold pair out, and
    // forEachSheetRow must skip the same pair.
    static const std::vector<std::string> tidy = [] {
        std::vector<std::string> columns = identifyingColumns();
        for (const char* name : {"depth_cm", "force_n", "value", "unit"}) columns.push_back(name);
        columns.insert(columns.end(), std::begin(kQualityColumns), std::end(kQualityColumns));
        columns.insert(columns.end(), std::begin(kCorrectionColumns), std::end(kCorrectionColumns));
        return columns;
    }();
    static const std::vector<std::string> layers = {"project", "plot", "plot_name", "top_cm", "bottom_cm",
                                                    "n",       "mean", "sd",        "median", "min",
                                                    "max",     "unit", "excluded"};
    switch (table) {
        case SheetTable::wide: return wide;
        case SheetTable::long_: return tidy;
        case SheetTable::layers: break;
    }
    return layers;
}

// Decided per project, so one table can mix units when its files have different cones; the unit
// column of each row tells them apart.
AnalysisUnit sheetUnit(int coneArea, AnalysisUnit chosen) {
    return analysis::hasConeIndex(coneArea) ? chosen : AnalysisUnit::N;
}

int sheetDecimals(AnalysisUnit unit) {
    switch (unit) {
        case AnalysisUnit::MPa: return 3;
        case AnalysisUnit::N: return 0;
        case AnalysisUnit::kPa:
        case AnalysisUnit::psi: break;
    }
    return 1;
}

// One SheetPenetration and one flags string serve the whole walk and are overwritten for each
// penetration. A visitor that keeps a reference or a text view after returning would see later
// data or freed memory.
std::size_t forEachSheetPenetration(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                                    const SheetPenetrationVisitor& visit) {
    std::size_t count = 0;
    SheetPenetration penetration;
    std::string flags;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        const ProjectTexts texts(pen, choice.unit);
        const ProjectStanding standing(pen, choice, texts.unit);
        penetration.unitName = texts.unitName;
        penetration.coneArea = pen.header.coneArea;
        penetration.unit = texts.unit;
        penetration.decimals = texts.decimals;
        for (const PenetrationFacts& facts : penetrationFacts(pen)) {
            // Penetrations switched off by number get no row at all, unlike those the analysis
            // excludes, which are still visited with leftOut set.
            if (isOff(choice.off, facts.pen)) continue;
            identify(texts, pen, facts, penetration.identifying);
            penetration.record = facts.record;
            // The analysis results are indexed by position in the project's penetration vector,
            // not by pen number, which restarts in each plot. The subtraction recovers that
            // position and requires facts.record to point into this very vector.
            const auto index = static_cast<std::size_t>(facts.record - pen.penetrations.data());
            flags = analysis::formatFlags(standing.results.quality.flags[index]);
            const std::string& excluded = standing.results.excluded[index];
            penetration.leftOut = !excluded.empty();
            // factorOf is meant for penetrations that count; one left out shows no values, so its
            // factor stays neutral.
            penetration.factor = penetration.leftOut ? 1.0 : standing.factorOf(*facts.record);
            // These cells must be made anew after flags is assigned, since the assignment may move
            // its characters and leave an earlier view dangling.
            penetration.quality = {text(flags), text(excluded)};
            penetration.threshold = {standing.threshold, text(standing.thresholdName)};
            penetration.correction = {standing.moistureReference, standing.moistureExponent};
            visit(penetration);
            ++count;
        }
    }
    return count;
}

// A negative force marks a missing reading, while 0 is a real one and gives a cell. The moisture
// factor is applied after the unit conversion and before any rounding, so the rounding error is
// not multiplied.
SheetCell sheetReading(const SheetPenetration& penetration, int depth) {
    const int force = penetration.record->force[static_cast<std::size_t>(depth)];
    if (force < 0 || penetration.leftOut) return {};
    return number(analysis::forceToUnit(force, penetration.coneArea, penetration.unit) * penetration.factor,
                  penetration.decimals);
}

// Must apply the same skips as forEachSheetPenetration and forEachSheetRow, or the count told
// beforehand will differ from the rows made. It needs no analysis: penetrations excluded with a
// reason keep their rows, so only the off list and missing readings matter.
std::size_t sheetRowCount(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice) {
    std::size_t count = 0;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        for (int plot = 1; plot <= pen.plotCount(); ++plot) {
            const std::size_t first = pen.firstOfPlot(plot);
            for (std::size_t i = first; i < pen.endOfPlot(plot); ++i) {
                // Pen numbers count from 1 within the plot: with first = 12, index 14 is pen 3.
                if (isOff(choice.off, static_cast<int>(i - first) + 1)) continue;
                if (table != SheetTable::long_) {
                    ++count;
                    continue;
                }
                // A penetration with 81 depths of which 3 are negative adds 78 rows.
                for (const int force : pen.penetrations[i].force) count += force >= 0 ? 1 : 0;
            }
        }
    }
    return count;
}

// The wide table makes one row per visited penetration, even if all its readings are missing. The
// long table makes one per measured depth, so a penetration without readings leaves no trace
// there.
std::size_t forEachSheetRow(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                            const SheetRowVisitor& visit) {
    std::size_t count = 0;
    SheetRow row;
    forEachSheetPenetration(sources, choice, [&](const SheetPenetration& penetration) {
        if (table == SheetTable::wide) {
            // Copying the prepared cells over the old row also drops what the previous penetration
            // appended.
            row = penetration.identifying;
            row.push_back(text(penetration.unitName));
            for (int depth = 0; depth < DEPTH_STEPS; ++depth) row.push_back(sheetReading(penetration, depth));
            for (const SheetRow* part : {&penetration.quality, &penetration.threshold, &penetration.correction})
                row.insert(row.end(), part->begin(), part->end());
            visit(row);
            ++count;
            return;
        }
        for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
            const int newtons = penetration.record->force[static_cast<std::size_t>(depth)];
            // Tests the raw force, not the cell from sheetReading: a penetration left out also
            // yields empty cells there, yet its raw force rows must appear.
            if (newtons < 0) continue;
            row = penetration.identifying;
            row.push_back(number(depth, 0));
            row.push_back(number(newtons, 0));
            row.push_back(sheetReading(penetration, depth));
            row.push_back(text(penetration.unitName));
            for (const SheetRow* part : {&penetration.quality, &penetration.correction})
                row.insert(row.end(), part->begin(), part->end());
            visit(row);
            ++count;
        }
    });
    return count;
}

// Runs its own analysis with the given parameters, which may differ from choice.parameters; the
// unit still comes from choice.unit. Decimals follow unitDecimals here, not the sheetDecimals used
// for single readings.
std::size_t forEachLayerRow(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                            const analysis::AnalysisParameters& parameters, const SheetRowVisitor& visit) {
    std::size_t count = 0;
    SheetRow row;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        const ProjectTexts texts(pen, choice.unit);
        analysis::AnalysisParameters own = parameters;
        own.unit = texts.unit;
        std::vector<int> plots;
        for (int p = 1; p <= pen.plotCount(); ++p) plots.push_back(p);
        const int decimals = analysis::unitDecimals(texts.unit);
        for (const analysis::AnalysedPlot& plot : analysis::analyseProject(pen, plots, choice.off, own)) {
            const std::string plotName = nameValue(plot.plotName);
            for (const analysis::LayerSummary& layer : plot.analysis.layers) {
                const analysis::SampleStats& s = layer.stats;
                // A layer without samples keeps its row with n = 0 and empty statistics, so that a
                // mean of 0 isn't read as a measurement. The standard deviation is tested
                // separately, as it can be absent by itself.
                const auto stat = [&](double value) { return s.n > 0 ? number(value, decimals) : SheetCell(); };
                row = {text(texts.project),     number(plot.plot, 0),   text(plotName),
                       number(layer.layer.top, 0), number(layer.layer.bottom, 0), number(s.n, 0),
                       stat(s.mean),            s.sd ? number(*s.sd, decimals) : SheetCell(),
                       stat(s.median),          stat(s.min),            stat(s.max),
                       text(texts.unitName),    number(plot.analysis.excluded, 0)};
                visit(row);
                ++count;
            }
        }
    }
    return count;
}

// These 16 names must stay in step with the 16 cells listed in forEachSourceRow.
const std::vector<std::string>& sheetSourceHeader() {
    static const std::vector<std::string> columns = {
        "file",          "project",   "user",      "logger_sn",        "cone",
        "unit",          "penetrations", "excluded", "project_flags",  "threshold",
        "threshold_preset", "min_thickness_cm", "moisture_ref", "moisture_exponent", "moisture_fit_n",
        "moisture_fit_r2"};
    return columns;
}

// Repeats the analysis for each source, so calling it besides a table walk costs a second pass
// over the same files.
std::size_t forEachSourceRow(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                             const SheetRowVisitor& visit) {
    constexpr int kR2Decimals = 3;
    SheetRow row;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        const ProjectTexts texts(pen, choice.unit);
        const ProjectStanding standing(pen, choice, texts.unit);
        // Held in a local because the row only views it; the same goes for the project flags
        // below.
        const std::string cone = latin1ToUtf8(makeConeText(pen.header.coneArea, pen.header.coneAngle));
        const std::string projectFlags = analysis::formatProjectFlags(standing.results.quality.projectFlags);
        long excluded = 0;
        for (const analysis::AnalysedPlot& plot : standing.results.plots) excluded += plot.analysis.excluded;
        const std::optional<analysis::MoistureFitResult>& fit = standing.results.fit;
        // A fit that ended in a fault counts as none, so its pairs and R² are not shown as if they
        // described a usable exponent.
        const bool fitted = fit && fit->fault == analysis::MoistureFitFault::none;
        row = {text(source.name),
               text(texts.project),
               text(texts.user),
               text(texts.loggerSn),
               text(cone),
               text(texts.unitName),
               number(static_cast<double>(pen.penetrations.size()), 0),
               number(static_cast<double>(excluded), 0),
               text(projectFlags),
               standing.threshold,
               text(standing.thresholdName),
               number(choice.parameters.minThickness, 0),
               standing.moistureReference,
               standing.moistureExponent,
               fitted ? number(fit->fit.pairs, 0) : SheetCell(),
               fitted ? number(fit->fit.r2, kR2Decimals) : SheetCell()};
        visit(row);
    }
    return sources.size();
}

// Looks only at the value and decimals, not at the kind, so the caller must pass a number cell.
std::string sheetNumberText(const SheetCell& cell) { return decimalText(cell.value, cell.decimals, 0); }

}  // namespace talmaro
