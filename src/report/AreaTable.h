#pragma once
// The hectares of a field at or above the threshold as a machine table (CSV or JSON), one row
// per analysis layer and one for the hardpan:
//   layer, field_ha, cells, at_or_above_ha, at_or_above_pct, median_hardpan_top,
//   median_hardpan_bottom, threshold, unit, boundary
// field_ha is the field's area to 0.01 ha; the hectares are cells x the cell's area; the
// hardpan medians (cm) are filled in the hardpan row only; boundary is "hull" or the file name.
#include <string>

#include "report/TableText.h"
#include "view/FieldArea.h"

namespace talmaro {

std::string areaTable(const FieldAreas& areas, TableFormat format);

}  // namespace talmaro
