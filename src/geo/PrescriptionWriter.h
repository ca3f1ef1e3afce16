#pragma once
// The zones of a prescription as a Shapefile, GeoPackage or GeoJSON through GDAL/OGR (the
// fields in report/PrescriptionFiles.h), written beside the target and put in place when
// complete, as the GIS export is. Part of the GDAL module.
#include "report/PrescriptionFiles.h"

namespace talmaro {

PrescriptionFileResult writePrescriptionFile(const PrescriptionShapes& shapes, const PrescriptionFileRequest& request);

}  // namespace talmaro
