#pragma once
// What a grid file says about itself, so that a GIS shows more than "Band 1": the band's
// description and unit, and metadata items for the quantity, the layer, the unit, the
// threshold and the rest of the analysis the values come from. Machine text, in English.
#include <string>
#include <utility>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "view/FieldMap.h"

namespace talmaro {

struct GridDescription {
    std::string description;  // "cone index 10-20 cm", "share reaching the threshold within 38 cm" ...
    std::string unit;         // "MPa", "cm", "%" ...
    // QUANTITY, LAYER, UNIT, THRESHOLD, ANALYSIS, BOUNDARY (the file's name, or "none"), in
    // this order (LAYER for the cone index only).
    std::vector<std::pair<std::string, std::string>> metadata;
};

// The description of the surface of `map` as a grid interpolated with the map's power.
GridDescription describeGrid(const FieldMap& map, const analysis::AnalysisParameters& parameters);

}  // namespace talmaro
