#pragma once
// The steps of a tillage prescription that talmaro-cli prescription and the desktop's
// Results > Prescription share: the penetrations and their depths, the management zones (the
// suggested k, or the one asked) or a grid, the field boundary, the plan and the zones'
// polygons through the GDAL module.
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/FieldBoundary.h"
#include "analysis/TillageDepth.h"
#include "analysis/TillageSummary.h"
#include "geo/GeoFunctions.h"
#include "jobs/ZonesJob.h"
#include "report/PrescriptionFiles.h"
#include "report/TillagePrescription.h"

namespace talmaro::jobs {

struct PrescriptionChoice {
    analysis::TillageRules rules;
    std::optional<double> gridCell;  // none: management zones
    std::optional<int> zones;        // none: the suggested number
    std::string boundary;            // a polygon file; empty: the hull of the penetrations
    std::string boundaryLayer;
    // Patches of a management zone smaller than this (hectares) join their neighbour.
    double minZoneHa = kDefaultMinZoneHa;
};

enum class PrescriptionFault {
    none,
    noZones,       // the penetrations make no management zones
    noBoundary,    // the boundary file gives none (boundaryFault, reason)
    noPosition,    // no penetration has a position
    noProjection,  // the positions could not be projected
    noArea,        // the penetrations span no area and no boundary is given
    noShapes,      // the zones' polygons could not be made (reason)
};

struct PrescriptionOutcome {
    PrescriptionFault fault = PrescriptionFault::none;
    std::string reason;
    analysis::BoundaryFault boundaryFault = analysis::BoundaryFault::none;
    int boundaryEpsg = 0;     // the UTM zone the boundary was to be read in
    int excluded = 0;         // left out by exclusions or quality flags
    int withoutPosition = 0;  // left out for want of a position
    int zoneCount = 0;        // k of the management zones
    TillagePlan plan;
    PrescriptionShapes shapes;
    analysis::TillageSummary summary;

    bool ok() const { return fault == PrescriptionFault::none; }
};

// `off`: penetration numbers within a plot switched off in every plot.
PrescriptionOutcome planPrescription(const std::vector<TillageSource>& sources, const std::vector<int>& off,
                                     const analysis::AnalysisParameters& parameters, const PrescriptionChoice& choice,
                                     const GeoFunctions& geo);

}  // namespace talmaro::jobs
