#pragma once
// The polygons of a tillage prescription's zones: the cells of each zone in the plan's raster
// joined and clipped to the field in the UTM zone, their areas there, and both carried into
// WGS 84. Part of the GDAL module.
#include "report/PrescriptionFiles.h"

namespace talmaro {

PrescriptionShapes prescriptionShapes(const TillagePlan& plan);

}  // namespace talmaro
