/*
 * Writes one table row for each entry of `areas.rows`, in the order given, through a TableWriter
 * that puts them in the asked format and returns the finished text.
 */
#include "report/AreaTable.h"

#include <string_view>
#include <vector>

namespace talmaro {

std::string areaTable(const FieldAreas& areas, TableFormat format) {
    using namespace table;
    static const std::vector<std::string_view> header = {
        "layer", "field_ha", "cells", "at_or_above_ha", "at_or_above_pct", "median_hardpan_top",
        "median_hardpan_bottom", "threshold", "unit", "boundary"};
    TableWriter writer(header, format);
    const int decimals = analysis::unitDecimals(areas.unit);
    // Areas are held in square metres, 10000 to the hectare: cells of 25 m2 give 0.0025, so 400 of
    // them make 1.00 ha.
    const double hectaresPerCell = areas.cellArea() / 10000.0;
    for (const AreaRow& row : areas.rows) {
        const bool hardpan = row.layer == "hardpan";
        // The cells follow the order of `header`. A row without cells gets no percentage, since
        // its share would divide by zero.
        writer.row({text(row.layer), fixed(areas.fieldArea / 10000.0, 2), whole(row.cells),
                    fixed(static_cast<double>(row.atOrAbove) * hectaresPerCell, 2),
                    row.cells > 0 ? fixed(100.0 * static_cast<double>(row.atOrAbove) / static_cast<double>(row.cells), 1)
                                  : none(),
                    hardpan ? fixedOr(row.hardpanTop, 1) : none(), hardpan ? fixedOr(row.hardpanBottom, 1) : none(),
                    fixed(areas.threshold, decimals), text(analysis::unitName(areas.unit)), text(areas.boundary)});
    }
    return writer.finish();
}

}  // namespace talmaro
