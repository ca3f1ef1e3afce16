/*
 * Turns tillage sources into a prescription in one pass: the penetrations are gathered first, then
 * given a management zone unless a grid cell is asked, then planned within an optional field
 * boundary, and the plan becomes polygons and a summary. The steps share one PrescriptionOutcome.
 * The first step that fails sets its fault and returns at once, so the counts found until then
 * stay readable while the later members keep their defaults. The zone numbers and the penetrations
 * are tied by index alone, so the list must not be reordered or filtered between the two steps.
 */
#include "jobs/PrescriptionPlanning.h"

#include "jobs/ZonesJob.h"

namespace talmaro::jobs {

namespace {

// The management zone of each penetration (in the order of `penetrations`; 0: none), from the
// zones of the same penetrations; false when they make none.
bool zonesOf(const std::vector<TillageSource>& sources, const std::vector<int>& off,
             const analysis::AnalysisParameters& parameters, const PrescriptionChoice& choice,
             const std::vector<TillagePenetration>& penetrations, TillageZoning& zoning) {
    std::vector<ZoneSource> zoneSources;
    for (const TillageSource& source : sources) zoneSources.push_back({source.name, source.project, source.exclusions});
    const ZoneStudy study = studyZones(zoneSources, parameters, choice.zones, off);
    // A number of zones that is asked for wins over the suggested one; the study may hold no
    // partition for it, which is why the pointer is tested before use.
    const int k = choice.zones ? *choice.zones : study.zones.suggestedK;
    const analysis::ZonePartition* partition = study.zones.partition(k);
    if (study.zones.problem != analysis::ZoneProblem::none || partition == nullptr) return false;
    zoning.zoneCount = k;
    // Starting from 0 leaves a penetration that no zone sample matches without a zone, instead of
    // failing.
    zoning.zoneOf.assign(penetrations.size(), 0);
    // The partition's zones run parallel to `members`, not to the samples: member m gives the
    // sample by its index, and zone[m] is the zone of that sample. If member 0 is sample 4, the
    // penetration with the source, plot and pen of sample 4 gets zone[0].
    for (std::size_t m = 0; m < study.zones.variables.members.size(); ++m) {
        const analysis::ZoneSample& sample = study.samples[study.zones.variables.members[m].sample];
        for (std::size_t i = 0; i < penetrations.size(); ++i)
            if (penetrations[i].source == sample.source && penetrations[i].plot == sample.plot &&
                penetrations[i].pen == sample.pen)
                zoning.zoneOf[i] = partition->zone[m];
    }
    return true;
}

// The boundary file's polygons in the UTM zone of the penetrations; false when it gives none.
bool readBoundary(const PrescriptionChoice& choice, const GeoFunctions& geo,
                  const std::vector<TillagePenetration>& penetrations, PrescriptionOutcome& outcome,
                  std::vector<MapPolygon>& field) {
    // No file asked is no fault: `field` stays empty. Without penetrations there is no UTM zone to
    // read the file in, so the later steps go on without it.
    if (choice.boundary.empty() || penetrations.empty()) return true;
    // Set before reading, so that the message of a failed read can also name the zone.
    outcome.boundaryEpsg = tillageEpsg(penetrations);
    // Starts as a fault, so that a missing reader function ends as unreadable and not as success.
    analysis::BoundaryFault fault = analysis::BoundaryFault::unreadable;
    analysis::FieldBoundary read;
    if (geo.readBoundary != nullptr)
        read = geo.readBoundary(choice.boundary, choice.boundaryLayer, outcome.boundaryEpsg, fault, outcome.reason);
    if (fault == analysis::BoundaryFault::none && read.empty()) fault = analysis::BoundaryFault::noPolygon;
    if (fault != analysis::BoundaryFault::none) {
        outcome.fault = PrescriptionFault::noBoundary;
        outcome.boundaryFault = fault;
        return false;
    }
    field = fieldOfBoundary(read);
    return true;
}

}  // namespace

PrescriptionOutcome planPrescription(const std::vector<TillageSource>& sources, const std::vector<int>& off,
                                     const analysis::AnalysisParameters& parameters, const PrescriptionChoice& choice,
                                     const GeoFunctions& geo) {
    PrescriptionOutcome outcome;
    std::vector<TillagePenetration> penetrations =
        tillagePenetrations(sources, off, parameters, choice.rules, outcome.withoutPosition, outcome.excluded);
    TillageZoning zoning;
    zoning.gridCell = choice.gridCell;
    zoning.minZoneHa = choice.minZoneHa;
    if (!choice.gridCell) {
        if (!zonesOf(sources, off, parameters, choice, penetrations, zoning)) {
            outcome.fault = PrescriptionFault::noZones;
            return outcome;
        }
        outcome.zoneCount = zoning.zoneCount;
    }
    std::vector<MapPolygon> boundary;
    if (!readBoundary(choice, geo, penetrations, outcome, boundary)) return outcome;
    // The penetrations are moved into the plan, so nothing after this call may use them.
    switch (planTillage(std::move(penetrations), outcome.withoutPosition, boundary, zoning, choice.rules,
                        geo.projectToUtm, outcome.plan)) {
        case TillageFault::none: break;
        case TillageFault::noPosition: outcome.fault = PrescriptionFault::noPosition; return outcome;
        case TillageFault::noProjection: outcome.fault = PrescriptionFault::noProjection; return outcome;
        case TillageFault::noArea: outcome.fault = PrescriptionFault::noArea; return outcome;
    }
    outcome.shapes = geo.prescriptionShapes(outcome.plan);
    if (!outcome.shapes.ok) {
        outcome.fault = PrescriptionFault::noShapes;
        outcome.reason = outcome.shapes.reason;
        return outcome;
    }
    outcome.summary = summariseShapes(outcome.shapes, choice.rules.maxDepth);
    return outcome;
}

}  // namespace talmaro::jobs
