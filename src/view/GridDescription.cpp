/*
 * Builds the texts a grid file carries from a finished map: a switch on the quantity sets
 * description and unit, then the metadata items are appended in a fixed order, with UNIT reusing
 * the unit just chosen.
 */
#include "view/GridDescription.h"

#include "common/DecimalText.h"

namespace talmaro {

GridDescription describeGrid(const FieldMap& map, const analysis::AnalysisParameters& parameters) {
    GridDescription grid;
    const std::string unit = analysis::unitName(map.unit);
    const std::string classDepth = std::to_string(map.classDepth);
    // There is no default: a quantity without a case here would leave description and unit empty,
    // and with them the UNIT item.
    switch (map.quantity) {
        case MapQuantity::coneIndex:
            grid.description = std::string(map.unit == analysis::AnalysisUnit::N ? "force " : "cone index ") +
                               analysis::formatLayer(map.layer) + " cm";
            grid.unit = unit;
            break;
        case MapQuantity::hardpanTop:
            grid.description = "top of the hardpan (no hardpan: the deepest depth analysed)";
            grid.unit = "cm";
            break;
        case MapQuantity::peak:
            grid.description = "peak cone index";
            grid.unit = unit;
            break;
        case MapQuantity::plotClass:
            grid.description = "share of penetrations reaching the threshold within " + classDepth + " cm";
            grid.unit = "%";
            break;
    }
    grid.metadata.emplace_back("QUANTITY", mapQuantityCode(map.quantity));
    if (map.quantity == MapQuantity::coneIndex) grid.metadata.emplace_back("LAYER", analysis::formatLayer(map.layer));
    grid.metadata.emplace_back("UNIT", grid.unit);
    // Stays in the analysis unit even where the grid's own unit is cm or %. Without a threshold
    // the text is empty: THRESHOLD is then written empty, while ANALYSIS says "none".
    const std::string threshold =
        map.analysisThreshold ? decimalText(*map.analysisThreshold, analysis::unitDecimals(map.unit), 0) + " " + unit : "";
    grid.metadata.emplace_back("THRESHOLD", threshold);
    // Only the layers come from `parameters`, the rest from the map, so both must belong to the
    // same analysis.
    grid.metadata.emplace_back(
        "ANALYSIS", "layers " + analysis::formatLayerList(parameters.layers) + "; threshold " +
                        (threshold.empty() ? std::string("none") : threshold) + "; class depth " + classDepth +
                        " cm; inverse distance power " + decimalText(map.power, 2, 0) + ", no smoothing");
    grid.metadata.emplace_back("BOUNDARY", map.boundary.empty() ? "none" : map.boundaryName);
    return grid;
}

}  // namespace talmaro
