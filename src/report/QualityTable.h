#pragma once
// The quality of every penetration of one or more files as machine output (CSV or JSON, as
// TableText.h writes them), one row per penetration:
//
//   source,plot,plot_name,pen,last_cm,flags,excluded
//
// `source` is the file's name, `pen` the penetration's number within its plot (from 1),
// `last_cm` the deepest depth with a reading (empty without one), `flags` the quality flags
// ("short,refusal"), `excluded` why it is left out (a person's reason or the flags asked to
// leave out; empty when it counts).
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/PenetrationQuality.h"
#include "data/PenProject.h"
#include "report/TableText.h"

namespace talmaro {

// One penetration's row, and the table of all rows.
struct QualityRow {
    const std::string* source = nullptr;
    int plot = 0;
    std::string plotName;  // as stored: Latin-1, blank-padded
    int penetration = 0;
    std::optional<int> last;
    analysis::FlagSet flags = 0;
    std::string excluded;
};

// The rows of every penetration of `project`, in file order, named `source` (which must
// outlive them); `excluded` as the analysis with `parameters` leaves them out. `added` holds flags
// known from outside the readings (`outside` from a boundary), per penetration; empty: none.
std::vector<QualityRow> qualityRows(const PenProject& project, const std::string& source,
                                    const analysis::AnalysisParameters& parameters,
                                    const std::vector<analysis::FlagSet>& added = {});

std::string qualityTableText(const std::vector<QualityRow>& rows, TableFormat format);

}  // namespace talmaro
