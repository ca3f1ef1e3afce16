#pragma once
// The field map as plain data: every penetration with a position, in metres in the UTM zone of
// the mean position, with the value of the chosen quantity and its colour class; the plot
// labels, the classes of the legend, the hull the interpolated surface is drawn in and the
// round length of the scale bar. The screen, the paper and the files draw this one model.
//
// Quantities: a layer's cone index (the penetration's mean in the layer), the top of its
// hardpan, its peak, or the compaction class of its plot. The classes of a value in the
// analysis unit have the analysis threshold on a boundary; a project without cone index has
// its layer values and peaks in newtons and no hardpan or class.
//
// The surface interpolates what can be interpolated: for the plot class not the class codes
// but the share (each penetration 100 when it reaches the threshold within the class depth,
// 0 otherwise: the surface is the local share in per cent, coloured by the class bands of the
// plot class); for the hardpan a penetration without one enters as the deepest depth it was
// analysed to (80 cm unless its profile is shorter), as its hardpan lies deeper still.
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/FieldBoundary.h"
#include "analysis/InverseDistance.h"
#include "analysis/MapClasses.h"
#include "analysis/UtmZone.h"
#include "data/PenProject.h"

namespace talmaro {

enum class MapQuantity { coneIndex, hardpanTop, peak, plotClass };

// "ci", "hardpan", "peak", "class": the names talmaro-cli takes.
const char* mapQuantityCode(MapQuantity quantity);
std::optional<MapQuantity> mapQuantityFromCode(const std::string& code);

// What the map shows.
struct MapRequest {
    MapQuantity quantity = MapQuantity::coneIndex;
    int layer = 0;          // index into parameters.layers, for the cone index
    std::vector<int> off;   // penetration numbers within a plot switched off (left out)
    analysis::AnalysisParameters parameters;
    double power = 2.0;     // of the inverse distance weighting
    // Projects the positions into metres; without it the map has no projection.
    analysis::PositionProjector project;
    // The UTM zone to project into; 0: the zone of the mean position of the penetrations.
    int epsg = 0;
};

// The default power of the surface's inverse distance weighting.
constexpr double kDefaultMapPower = 2.0;
// The surface needs this many penetrations with a position and a value.
constexpr int kSurfacePoints = 3;

struct MapPenetration {
    int plot = 0;               // from 1
    std::string plotName;       // UTF-8, without padding
    int pen = 0;                // number within the plot, from 1
    analysis::MapPoint at;
    std::optional<double> value;
    // What the penetration enters the surface with (see above); none: it does not.
    std::optional<double> surfaceValue;
    // The hardpan: none reaches the threshold down to `value`, the deepest depth analysed.
    bool noHardpan = false;
    std::optional<int> hardpanBottom;  // the bottom of its hardpan, where it has one
    bool outside = false;       // outside the field's boundary (drawn hollow)
    int valueClass = -1;        // index into FieldMap::classes; -1 "no value"
};

struct MapLabel {
    std::string text;           // the plot name (UTF-8)
    // The mean position of the plot's penetrations: one label per plot.
    analysis::MapPoint at;
};

enum class MapProblem {
    none,
    noPosition,     // no penetration (switched on) has a position
    noProjection,   // GDAL could not project into the zone
};

struct FieldMap {
    MapProblem problem = MapProblem::none;
    std::string projectName;                       // UTF-8, without padding
    MapQuantity quantity = MapQuantity::coneIndex;
    analysis::Layer layer;                         // for the cone index
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    std::optional<double> threshold;               // in `unit`, on a class boundary
    std::optional<double> analysisThreshold;       // in `unit`, whatever the quantity
    std::string thresholdName;                     // the preset's name, or "custom"
    // The moisture correction the values were made with (none: as measured), and the fit of
    // its exponent when it was fitted.
    std::optional<double> moistureReference;
    std::optional<double> moistureExponent;
    std::optional<analysis::MoistureFit> moistureFit;
    int classDepth = analysis::kDefaultClassDepth; // cm, of the plot class and its share
    int epsg = 0;                                  // the UTM zone
    std::vector<MapPenetration> penetrations;      // with a position, in file order
    int withoutPosition = 0;                       // switched on, but without a position
    std::vector<MapLabel> labels;
    // The legend's classes (for the plot class: the codes 0..3 of CompactionClass).
    analysis::MapClasses classes;
    // The corners of the convex hull of the penetrations with a value (counter-clockwise).
    std::vector<analysis::MapPoint> hull;
    double west = 0, east = 0, south = 0, north = 0;  // the penetrations' extent
    double scaleLength = 1;                         // metres, a round length
    double power = kDefaultMapPower;
    // The hardpan: the deepest depth a penetration without a hardpan entered as; none when
    // every penetration has one.
    std::optional<int> noHardpanDepth;
    // True north at the map's centre, in degrees clockwise from the map's up (grid north):
    // the meridian convergence of the zone there. None without a projection.
    std::optional<double> trueNorth;
    // The usual distance between neighbouring penetrations (the median of each one's nearest
    // neighbour), metres; 0 when no two penetrations lie apart.
    double spacing = 0;
    // The field's boundary from a file (empty: none given, the hull is the field) and the
    // file's name; the penetrations outside it.
    analysis::FieldBoundary boundary;
    std::string boundaryName;
    int outside = 0;
    // The measurement: its first and last plot date (ISO, empty when none has one) and the
    // mean and range of its moisture readings, over the penetrations switched on.
    std::string firstDate, lastDate;
    std::optional<double> moistureMean;
    int moistureLow = 0, moistureHigh = 0;

    // At least three penetrations with a value that span an area.
    bool surfaceAvailable() const { return hull.size() >= 3; }
    // The field: the boundary, or the hull of the penetrations with a value without one.
    analysis::FieldBoundary field() const;
    // The penetrations with a surface value, as the interpolation takes them.
    std::vector<analysis::ValuePoint> valuePoints() const;
    // The class (into `classes`) of an interpolated surface value; -1 outside them.
    int surfaceClassOf(double value) const;
    // Decimals a value of the quantity is written with.
    int decimals() const;
};

FieldMap buildFieldMap(const PenProject& project, const MapRequest& request);

// Gives the map the field's boundary (in the map's zone) read from the file `name`: the
// penetrations outside it are marked, the extent and the scale bar follow it, the surface
// fills it. noOverlap (and the map unchanged) when it holds none of the penetrations.
analysis::BoundaryFault applyBoundary(FieldMap& map, analysis::FieldBoundary boundary, const std::string& name);

// A round length for a scale bar (1, 2 or 5 times a power of ten metres) not above `most`.
double scaleBarLength(double most);

// The penetration nearest to `place` within `reach` metres; -1 when none is.
int penetrationNear(const FieldMap& map, const analysis::MapPoint& place, double reach);

// The usual distance between neighbouring points: the median over (a sample of at most a few
// thousand of) the points of the distance to the nearest other point apart from it; 0 for none.
double typicalSpacing(const std::vector<analysis::MapPoint>& points);

// The surface's class at the centre of every cell of `frame` (row 0 to the north): -1 outside
// the field (the boundary, or the hull without one). Empty when the map has no surface.
std::vector<int> surfaceClasses(const FieldMap& map, const analysis::GridFrame& frame);

}  // namespace talmaro
