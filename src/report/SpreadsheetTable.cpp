#include "report/SpreadsheetTable.h"

#include <algorithm>

#include "analysis/ProjectAnalysis.h"
#include "common/DecimalText.h"
#include "data/FieldValues.h"

namespace talmaro {

namespace {

using analysis::AnalysisUnit;

constexpr int kDegreeDecimals = 7;

std::vector<std::string> identifyingColumns() {
    return {"project", "user", "logger_sn", "plot", "plot_name", "pen", "date", "lat",
            "lon",     "moisture", "cone_cm2", "cone_deg"};
}

SheetCell number(double value, int decimals) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::number;
    cell.value = value;
    cell.decimals = decimals;
    return cell;
}

SheetCell text(std::string_view words) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::text;
    cell.text = words;
    return cell;
}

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

// The identifying columns of one penetration into `row` (cleared first).
void identify(const ProjectTexts& texts, const PenProject& pen, const PenetrationFacts& facts, SheetRow& row) {
    row.clear();
    row.push_back(text(texts.project));
    row.push_back(text(texts.user));
    row.push_back(text(texts.loggerSn));
    row.push_back(number(facts.plot, 0));
    row.push_back(text(facts.plotName));
    row.push_back(number(facts.pen, 0));
    row.push_back(date(facts.date));
    row.push_back(facts.position ? number(facts.position->latitude, kDegreeDecimals) : SheetCell());
    row.push_back(facts.position ? number(facts.position->longitude, kDegreeDecimals) : SheetCell());
    row.push_back(facts.moisture ? number(*facts.moisture, 0) : SheetCell());
    row.push_back(number(pen.header.coneArea / 10.0, 1));
    row.push_back(number(pen.header.coneAngle, 0));
}

}  // namespace

const std::vector<std::string>& sheetHeader(SheetTable table) {
    static const std::vector<std::string> wide = [] {
        std::vector<std::string> columns = identifyingColumns();
        columns.push_back("unit");
        for (int depth = 0; depth < DEPTH_STEPS; ++depth) columns.push_back("d" + std::to_string(depth));
        return columns;
    }();
    static const std::vector<std::string> tidy = [] {
        std::vector<std::string> columns = identifyingColumns();
        for (const char* name : {"depth_cm", "force_n", "value", "unit"}) columns.push_back(name);
        return columns;
    }();
    static const std::vector<std::string> layers = {"project", "plot", "plot_name", "top_cm", "bottom_cm", "n",
                                                    "mean",    "sd",   "median",    "min",    "max",       "unit"};
    switch (table) {
        case SheetTable::wide: return wide;
        case SheetTable::long_: return tidy;
        case SheetTable::layers: break;
    }
    return layers;
}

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

std::size_t forEachSheetPenetration(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                                    const SheetPenetrationVisitor& visit) {
    std::size_t count = 0;
    SheetPenetration penetration;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        const ProjectTexts texts(pen, choice.unit);
        penetration.unitName = texts.unitName;
        penetration.coneArea = pen.header.coneArea;
        penetration.unit = texts.unit;
        penetration.decimals = texts.decimals;
        for (const PenetrationFacts& facts : penetrationFacts(pen)) {
            if (isOff(choice.off, facts.pen)) continue;
            identify(texts, pen, facts, penetration.identifying);
            penetration.record = facts.record;
            visit(penetration);
            ++count;
        }
    }
    return count;
}

SheetCell sheetReading(const SheetPenetration& penetration, int depth) {
    const int force = penetration.record->force[static_cast<std::size_t>(depth)];
    if (force < 0) return {};
    return number(analysis::forceToUnit(force, penetration.coneArea, penetration.unit), penetration.decimals);
}

std::size_t sheetRowCount(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice) {
    std::size_t count = 0;
    for (const SheetSource& source : sources) {
        const PenProject& pen = source.project;
        for (int plot = 1; plot <= pen.plotCount(); ++plot) {
            const std::size_t first = pen.firstOfPlot(plot);
            for (std::size_t i = first; i < pen.endOfPlot(plot); ++i) {
                if (isOff(choice.off, static_cast<int>(i - first) + 1)) continue;
                if (table != SheetTable::long_) {
                    ++count;
                    continue;
                }
                for (const int force : pen.penetrations[i].force) count += force >= 0 ? 1 : 0;
            }
        }
    }
    return count;
}

std::size_t forEachSheetRow(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                            const SheetRowVisitor& visit) {
    std::size_t count = 0;
    SheetRow row;
    forEachSheetPenetration(sources, choice, [&](const SheetPenetration& penetration) {
        if (table == SheetTable::wide) {
            row = penetration.identifying;
            row.push_back(text(penetration.unitName));
            for (int depth = 0; depth < DEPTH_STEPS; ++depth) row.push_back(sheetReading(penetration, depth));
            visit(row);
            ++count;
            return;
        }
        for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
            const int newtons = penetration.record->force[static_cast<std::size_t>(depth)];
            if (newtons < 0) continue;
            row = penetration.identifying;
            row.push_back(number(depth, 0));
            row.push_back(number(newtons, 0));
            row.push_back(sheetReading(penetration, depth));
            row.push_back(text(penetration.unitName));
            visit(row);
            ++count;
        }
    });
    return count;
}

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
                const auto stat = [&](double value) { return s.n > 0 ? number(value, decimals) : SheetCell(); };
                row = {text(texts.project),     number(plot.plot, 0),   text(plotName),
                       number(layer.layer.top, 0), number(layer.layer.bottom, 0), number(s.n, 0),
                       stat(s.mean),            s.sd ? number(*s.sd, decimals) : SheetCell(),
                       stat(s.median),          stat(s.min),            stat(s.max),
                       text(texts.unitName)};
                visit(row);
                ++count;
            }
        }
    }
    return count;
}

std::string sheetNumberText(const SheetCell& cell) { return decimalText(cell.value, cell.decimals, 0); }

}  // namespace talmaro
