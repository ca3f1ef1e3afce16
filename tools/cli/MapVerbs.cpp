// map and grid: the field map as a picture, and its interpolated surface as a GeoTIFF.
//   talmaro-cli map FILE.pen OUT.png|OUT.pdf|OUT.svg [--quantity ci|hardpan|peak|class]
//     [--layer 10-20] [--surface] [analysis options]
//   talmaro-cli grid FILE.pen OUT.tif [--quantity ...] [--layer 10-20] [--power 2] [--cell 2]
//     [analysis options]
// The analysis options (--off, --layers, --threshold, --unit, --class-depth) apply over the
// saved analysis settings as in analyse; --layer names one of the analysis layers (the first
// by default).
#include "ui/render/FieldMapPainter.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cstdio>
#include <string>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "GeoModuleAccess.h"
#include "HeadlessSession.h"
#include "jobs/MapJob.h"
#include "Verbs.h"
#include "WriteFailure.h"
#include "analysis/InverseDistance.h"
#include "common/DecimalText.h"
#include "jobs/BoundaryChoice.h"
#include "view/FieldMap.h"
#include "view/GridDescription.h"

namespace talmaro::cli {

namespace {

constexpr int kUsageError = 2;
constexpr int kFailed = 1;
constexpr const char* kMapUsage =
    "map FILE.pen OUT.png|OUT.pdf|OUT.svg [--quantity ci|hardpan|peak|class] [--layer 10-20] [--surface] "
    "[--off K,K...] [--layers ...] [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]";
constexpr const char* kGridUsage =
    "grid FILE.pen OUT.tif [--quantity ci|hardpan|peak|class] [--layer 10-20] [--power 2] [--cell 2] "
    "[--off K,K...] [--layers ...] [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]";
// A grid larger than this many cells is refused: a cell size that makes it is a slip.
constexpr double kMostGridCells = 100e6;

struct MapOptions {
    std::string path;
    std::string out;
    AnalysisOptions analysis;
    MapQuantity quantity = MapQuantity::coneIndex;
    std::optional<analysis::Layer> layer;
    double power = kDefaultMapPower;
    double cell = 2.0;
    jobs::BoundaryChoice boundary;
};

// Only the letters A to Z of `text` are lowered, so `end` must be given in lower case: "FIELD.PNG"
// ends with ".png". The length test keeps the index below from going under zero for a short text.
bool endsWith(const std::string& text, const char* end) {
    const std::string tail(end);
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = text[text.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

// A number above 0 written with "." as decimal sign.
bool positiveNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    // from_chars ignores the system's locale. For "2,5" it stops at the comma, so stop differs
    // from end and the text is refused, although `value` already holds 2; callers must not use it
    // after false. The upper bound also turns away "inf", and "nan" fails both comparisons.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value > 0 && value < 1e9;
}

// The options both verbs share; false after printing what is wrong.
bool parseMapOptions(const CommandLine& command, const CliTranslation& t, MapOptions& options) {
    options.path = command.arguments[0];
    options.out = command.arguments[1];
    options.boundary = {command.option("--boundary"), command.option("--boundary-layer")};
    if (!parseAnalysisOptions(command, t, options.analysis)) return false;
    if (command.hasOption("--quantity")) {
        const auto quantity = mapQuantityFromCode(command.option("--quantity"));
        if (!quantity) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--quantity needs ci, hardpan, peak or class.")));
            return false;
        }
        options.quantity = *quantity;
    }
    if (command.hasOption("--layer")) {
        analysis::LayerList layers;
        if (!analysis::parseLayerList(command.option("--layer"), layers).ok() || layers.size() != 1) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--layer needs one layer \"top-bottom\" in whole centimetres.")));
            return false;
        }
        options.layer = layers.front();
    }
    if (command.hasOption("--power") && !positiveNumber(command.option("--power"), options.power)) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--power needs a number above 0, with \".\" as decimal sign.")));
        return false;
    }
    if (command.hasOption("--cell") && !positiveNumber(command.option("--cell"), options.cell)) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--cell needs a cell size in metres above 0, with \".\" as decimal sign.")));
        return false;
    }
    return true;
}

// The boundary file read in the map's zone and given to the map; false after printing why not.
bool addBoundary(GeoModuleLoad& geo, const CliTranslation& t, const jobs::BoundaryChoice& choice, FieldMap& map) {
    const GeoFunctions* functions = geo.functions();
    if (functions == nullptr) {
        geo.sayFailure();
        return false;
    }
    analysis::BoundaryFault fault = analysis::BoundaryFault::none;
    std::string reason;
    analysis::FieldBoundary boundary = functions->readBoundary(choice.path, choice.layer, map.epsg, fault, reason);
    if (fault == analysis::BoundaryFault::none) fault = applyBoundary(map, std::move(boundary), jobs::boundaryName(choice.path));
    if (fault != analysis::BoundaryFault::none) {
        say(jobs::boundaryFaultText(t, fault, choice, reason, map.epsg));
        return false;
    }
    say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Boundary: %1.")), {choice.path}));
    if (map.outside > 0) say(jobs::outsideText(t, map.outside));
    return true;
}

// The map of the file as the options ask for it; false after printing why there is none
// (`status` then holds the exit status).
bool buildMap(HeadlessSession& session, GeoModuleLoad& geo, const analysis::PositionProjector& projector,
              const MapOptions& options, FieldMap& map, int& status) {
    const CliTranslation& t = session.translation();
    PenProject project;
    status = kFailed;
    if (!loadPenProject(session, options.path, project)) return false;
    status = kUsageError;
    if (!offFitsProject(t, options.analysis.off, project)) return false;
    MapRequest request;
    request.parameters = options.analysis.over(session.app().analysis.parameters);
    request.quantity = options.quantity;
    request.off = options.analysis.off;
    request.power = options.power;
    status = kFailed;
    if (!unitFitsProject(t, project, request.parameters)) return false;
    if (options.layer) {
        const auto& layers = request.parameters.layers;
        const auto found = std::find(layers.begin(), layers.end(), *options.layer);
        if (found == layers.end()) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layer: %1 is not one of the analysis layers (%2).")),
                {analysis::formatLayer(*options.layer), analysis::formatLayerList(layers)}));
            status = kUsageError;
            return false;
        }
        request.layer = static_cast<int>(found - layers.begin());
    }
    request.project = projector;
    const jobs::JobResult built = jobs::buildMapJob(project, request, t, map);
    if (map.problem == MapProblem::noProjection && geo.functions() == nullptr) {
        geo.sayFailure();
        return false;
    }
    for (const std::string& message : built.messages) say(message);
    if (!built.ok()) return false;
    status = kFailed;
    if (!options.boundary.path.empty() && !addBoundary(geo, t, options.boundary, map)) return false;
    status = 0;
    return true;
}

// The steps both verbs begin with: the session, the output's extension, the options and the
// map. 0 when the map is there, otherwise the exit status after printing why.
int mapOfCommand(const CommandLine& command, HeadlessSession& session, GeoModuleLoad& geo,
                 const analysis::PositionProjector& projector, std::initializer_list<const char*> extensions,
                 const char* usage, MapOptions& options, FieldMap& map) {
    if (!session.prepare(command)) return kFailed;
    bool known = false;
    for (const char* extension : extensions)
        known = known || (command.arguments.size() == 2 && endsWith(command.arguments[1], extension));
    if (!known) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", usage);
        return kUsageError;
    }
    if (!parseMapOptions(command, session.translation(), options)) return kUsageError;
    if (!outputWritable(session.translation(), options.out)) return kFailed;
    int status = 0;
    buildMap(session, geo, projector, options, map, status);
    return status;
}

// The projection through GDAL's OSR in the module; the file is analysed while GDAL may still be
// loading, and only the projection waits for it.
analysis::PositionProjector projectorThrough(GeoModuleLoad& geo) { return geoAccessThrough(&geo).project; }

}  // namespace

int runMap(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    MapOptions options;
    FieldMap map;
    if (const int status = mapOfCommand(command, session, geo, projectorThrough(geo), {".png", ".pdf", ".svg"},
                                        kMapUsage, options, map))
        return status;
    const CliTranslation& t = session.translation();
    const bool surface = command.hasOption("--surface");
    if (surface && !map.surfaceAvailable())
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "No surface: it needs at least three penetrations with a position and a value, not all in a line.")));
    const WriteResult written =
        ui::saveFieldMap(QString::fromLocal8Bit(options.out.c_str()), map, ui::fieldMapTexts(t.qtTranslator()), surface);
    if (!written.ok()) {
        if (written.fault == WriteFault::notMade) session.person().message(session.app().texts[115]);
        else say(writeFailureText(t, options.out, written));
        return kFailed;
    }
    return 0;
}

int runGrid(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    MapOptions options;
    FieldMap map;
    if (const int status = mapOfCommand(command, session, geo, projectorThrough(geo), {".tif", ".tiff"},
                                        kGridUsage, options, map))
        return status;
    const CliTranslation& t = session.translation();
    const std::vector<analysis::ValuePoint> points = map.valuePoints();
    if (points.empty()) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "No penetration with a position has a value of this quantity: there is nothing to interpolate.")));
        return kFailed;
    }
    // The same rule as the map's surface: an interpolation needs an area.
    if (!map.surfaceAvailable()) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "No surface: it needs at least three penetrations with a position and a value, not all in a line.")));
        return kFailed;
    }
    const bool clipped = !map.boundary.empty();
    const double cellCount = clipped ? analysis::boxCellCount(map.boundary.box(), options.cell)
                                     : analysis::gridCellCount(points, options.cell);
    if (cellCount > kMostGridCells) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--cell %1 makes too many cells (more than %2): choose larger cells.")),
            {command.hasOption("--cell") ? command.option("--cell") : decimalText(options.cell, 0, 0),
             decimalText(kMostGridCells, 0, 0)}));
        return kUsageError;
    }
    // With a boundary: its box from the north-west corner, the cells outside it no data; the
    // values inside are the interpolation's as without it.
    const analysis::GridFrame frame =
        clipped ? analysis::gridOverBox(map.boundary.box(), options.cell) : analysis::gridCovering(points, options.cell);
    std::vector<float> cells = analysis::interpolateGrid(points, frame, options.power);
    if (clipped) analysis::clipGrid(map.boundary, frame, cells);
    std::string reason;
    const GeoFunctions* functions = geo.functions();
    if (functions == nullptr) {
        geo.sayFailure();
        return kFailed;
    }
    const GridDescription description =
        describeGrid(map, options.analysis.over(session.app().analysis.parameters));
    if (!functions->writeGeoTiffGrid(options.out, frame, cells, map.epsg, description, reason)) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 could not be written. %2")), {options.out, reason}));
        return kFailed;
    }
    return 0;
}

}  // namespace talmaro::cli
