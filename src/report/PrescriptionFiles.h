#pragma once
// The files of a tillage prescription (report/TillagePrescription.h) for tractor terminals and
// GIS: the zones as polygons in WGS 84 (EPSG:4326), one feature per zone (a multipolygon where
// a zone falls apart), with the fields
//   ZONE      integer  the zone's number
//   DEPTH_MM  integer  the working depth in millimetres, 0: no ripping
//   AREA_HA   real     the zone's area within the field (in its UTM zone)
// as a Shapefile (.shp .shx .dbf .prj .cpg), a GeoPackage or GeoJSON (written through GDAL in
// the GDAL module, geo/PrescriptionWriter.h), or as ISO 11783-10 task data (TaskDataPlan, written
// as TASKDATA/TASKDATA.XML by the desktop side, ui/isoxml/TaskDataWriter.h).
//
// Terminals read a limited number of polygons: a plan of more than kMostTerminalPolygons polygon
// parts is refused for the Shapefile and the task data. Many terminals read 8.3 file names.
#include <optional>
#include <string>
#include <vector>

#include "analysis/TillageSummary.h"
#include "report/GisExport.h"
#include "report/TillagePrescription.h"

namespace talmaro {

constexpr int kMostTerminalPolygons = 100;
constexpr int kTerminalNameLength = 8;
// ISO 11783-10: the process data variable of the setpoint tillage depth, in millimetres.
constexpr int kSetpointTillageDepthDdi = 0x0033;

// One zone's polygons, clipped to the field.
struct ZoneShape {
    int zone = 0;
    int depth = 0;  // cm
    int penetrations = 0;
    double hectares = 0;
    std::vector<GeoPolygon> polygons;
};

struct PrescriptionShapes {
    bool ok = false;
    std::string reason;  // GDAL's, when !ok
    std::vector<ZoneShape> zones;  // the zones with an area in the field, by number
    std::vector<GeoPolygon> field;
    double fieldHa = 0;
};

enum class PrescriptionFormat { shapefile, geoPackage, geoJson, isoxml };

// "shp", "isoxml", "gpkg", "geojson" (any letter case; also "Shapefile", "GeoPackage", "ISOXML").
std::optional<PrescriptionFormat> prescriptionFormatNamed(const std::string& name);
// From a target's extension: .shp, .gpkg, .geojson, .json; anything else is task data (a folder).
PrescriptionFormat prescriptionFormatOfTarget(const std::string& target);
// The GIS format the GDAL module writes it as; none for the task data.
std::optional<GisFormat> gisFormatOf(PrescriptionFormat format);
// The Shapefile and the task data go to terminals.
bool forTerminals(PrescriptionFormat format);

// The polygon parts of every zone.
int polygonCount(const PrescriptionShapes& shapes);
// The file name of the target (without extension) is longer than 8.3 names allow.
bool longerThanTerminalName(const std::string& target);

struct PrescriptionFileRequest {
    std::string target;
    PrescriptionFormat format = PrescriptionFormat::shapefile;
    bool overwrite = false;
};

struct PrescriptionFileResult {
    GisFault fault = GisFault::none;
    std::string gdalMessage;
    int features = 0;
    bool ok() const { return fault == GisFault::none; }
};

// The areas of the zones, for the summary.
analysis::TillageSummary summariseShapes(const PrescriptionShapes& shapes, int maxDepth);

// ISO 11783-10 task data: a customer, a farm, a partfield with its boundary, and one task whose
// treatment zones carry the setpoint tillage depth.
struct TaskDataZone {
    int code = 0;                    // TreatmentZoneCode, 0 .. 254
    std::string designator;
    int depthMm = 0;                 // the value of the process data variable
    std::vector<GeoPolygon> polygons;  // none for the default, position-lost and out-of-field zones
};

struct TaskDataPlan {
    std::string softwareVersion;
    std::string customer;
    std::string farm;
    std::string partfield;
    std::string task;
    long long partfieldAreaM2 = 0;
    std::vector<GeoPolygon> boundary;
    std::vector<TaskDataZone> zones;  // the default zone first, then the plan's, then the other two
    int defaultCode = 0;
    int positionLostCode = 0;
    int outOfFieldCode = 0;
};

// The task data of the shapes: zones coded 1 .. n in their order, a default zone (code 0,
// 0 mm), a position-lost zone (n + 1, the deepest depth of the plan, so that the soil that
// needs it is loosened where the position is lost) and an out-of-field zone (n + 2, 0 mm).
// Names are Latin-1 .pen texts turned to UTF-8 by the caller.
TaskDataPlan taskDataOf(const PrescriptionShapes& shapes, const std::string& customer, const std::string& farm,
                        const std::string& partfield, const std::string& softwareVersion);

// What writing the task data came to.
enum class TaskDataFault {
    none,
    exists,        // the TASKDATA folder is there; overwrite was not asked
    writeFailed,   // reason
    renameFailed,  // reason
};

struct TaskDataResult {
    TaskDataFault fault = TaskDataFault::none;
    std::string reason;
    std::string folder;  // the TASKDATA folder
    bool ok() const { return fault == TaskDataFault::none; }
};

// Writes the task data of `plan` into `target` (the TASKDATA folder, or the folder it goes into),
// an existing one replaced only with `overwrite`. The writer itself uses Qt's XML writer and
// lives beside the floors (ui/isoxml/TaskDataWriter.h); the programs hand it in.
using TaskDataWriter = TaskDataResult (*)(const TaskDataPlan& plan, const std::string& target, bool overwrite);

}  // namespace talmaro
