/*
 * Decides which file format a tillage plan goes out in and prepares the data for it. The format
 * comes from a typed name or from the target's extension; gisFormatOf then separates the GIS
 * formats from the task data, for which taskDataOf builds the complete plan in memory. Paths are
 * only parsed as text and no state is kept, so no order of calls is needed.
 */
#include "report/PrescriptionFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/LetterCase.h"

namespace talmaro {

namespace {

constexpr double kSquareMetresPerHectare = 10000;

}  // namespace

std::optional<PrescriptionFormat> prescriptionFormatNamed(const std::string& name) {
    const std::string key = lowerCase(name);
    if (key == "shp" || key == "shapefile" || key == "esri shapefile") return PrescriptionFormat::shapefile;
    if (key == "gpkg" || key == "geopackage") return PrescriptionFormat::geoPackage;
    if (key == "geojson" || key == "json") return PrescriptionFormat::geoJson;
    if (key == "isoxml" || key == "taskdata") return PrescriptionFormat::isoxml;
    return std::nullopt;
}

PrescriptionFormat prescriptionFormatOfTarget(const std::string& target) {
    const std::string extension = lowerCase(std::filesystem::path(target).extension().string());
    if (extension == ".shp") return PrescriptionFormat::shapefile;
    if (extension == ".gpkg") return PrescriptionFormat::geoPackage;
    if (extension == ".geojson" || extension == ".json") return PrescriptionFormat::geoJson;
    return PrescriptionFormat::isoxml;
}

std::optional<GisFormat> gisFormatOf(PrescriptionFormat format) {
    switch (format) {
        case PrescriptionFormat::shapefile: return GisFormat::shapefile;
        case PrescriptionFormat::geoPackage: return GisFormat::geoPackage;
        case PrescriptionFormat::geoJson: return GisFormat::geoJson;
        case PrescriptionFormat::isoxml: break;
    }
    return std::nullopt;
}

bool forTerminals(PrescriptionFormat format) {
    return format == PrescriptionFormat::shapefile || format == PrescriptionFormat::isoxml;
}

int polygonCount(const PrescriptionShapes& shapes) {
    int count = 0;
    for (const ZoneShape& zone : shapes.zones) count += static_cast<int>(zone.polygons.size());
    return count;
}

bool longerThanTerminalName(const std::string& target) {
    // Folder and last extension are dropped and bytes are counted: out/FIELD_12.shp measures 8 and
    // passes, FIELD_123.shp measures 9 and is too long.
    return std::filesystem::path(target).stem().string().size() > static_cast<std::size_t>(kTerminalNameLength);
}

analysis::TillageSummary summariseShapes(const PrescriptionShapes& shapes, int maxDepth) {
    std::vector<analysis::ZoneArea> areas;
    for (const ZoneShape& zone : shapes.zones) areas.push_back({zone.depth, zone.hectares});
    return analysis::summariseTillage(areas, maxDepth);
}

TaskDataPlan taskDataOf(const PrescriptionShapes& shapes, const std::string& customer, const std::string& farm,
                        const std::string& partfield, const std::string& softwareVersion) {
    TaskDataPlan plan;
    plan.softwareVersion = softwareVersion;
    plan.customer = customer;
    plan.farm = farm;
    plan.partfield = partfield;
    plan.task = "Tillage depth " + partfield;
    // Rounded, not cut: 2.34567 ha gives 23457 m2.
    plan.partfieldAreaM2 = std::llround(shapes.fieldHa * kSquareMetresPerHectare);
    plan.boundary = shapes.field;
    int deepest = 0;
    plan.zones.push_back({0, "Default", 0, {}});
    for (std::size_t i = 0; i < shapes.zones.size(); ++i) {
        const ZoneShape& zone = shapes.zones[i];
        // The code follows the position in the list, not the zone number: if only zones 1 and 3
        // have an area, they get codes 1 and 2 but keep the names Zone 1 and Zone 3. Depth goes
        // from cm to mm, 35 to 350.
        plan.zones.push_back({static_cast<int>(i) + 1, "Zone " + std::to_string(zone.zone), zone.depth * 10, zone.polygons});
        deepest = std::max(deepest, zone.depth * 10);
    }
    const int count = static_cast<int>(shapes.zones.size());
    plan.defaultCode = 0;
    // With 3 zones these two are 4 and 5; codes up to 254 leave room for 252 zones.
    plan.positionLostCode = count + 1;
    plan.outOfFieldCode = count + 2;
    // Added after the loop, as deepest is final only then; a plan without zones leaves it at 0 mm.
    plan.zones.push_back({plan.positionLostCode, "Position lost", deepest, {}});
    plan.zones.push_back({plan.outOfFieldCode, "Out of field", 0, {}});
    return plan;
}

}  // namespace talmaro
