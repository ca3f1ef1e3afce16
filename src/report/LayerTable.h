#pragma once
// The soil analysis of the plot on screen as printed text: the layer table (under the header
// block of the graphical print, and on a page of its own after the numerical print), the
// share and class, and the hardpan of each penetration. Latin-1 lines for a fixed-pitch font;
// the words come from AnalysisTexts, the numbers from the analysis.
//
// Layer table, one line per layer (values in the analysis unit, MPa with 3 decimals, kPa, psi
// and N with 1; "-" where there is no value):
//   Layer (cm)     n       Mean         SD     Median        Min        Max  MPa
//    0 - 10       10      1.234      0.123      1.200      1.000      1.500
#include <string>
#include <vector>

#include "analysis/PlotAnalysis.h"
#include "settings/AnalysisTexts.h"
#include "report/ReportPrintView.h"

namespace talmaro {

class ProjectDataFile;
class UiTexts;

std::vector<std::string> layerTableLines(const analysis::PlotAnalysis& result, const AnalysisTexts& texts);

// The narrow form under the header block of the graphical print: layer, n, mean and
// deviation, then the class with the share ("Compaction: moderate (60.0 %)") or the note that
// the project has no cone index.
std::vector<std::string> compactLayerTableLines(const analysis::PlotAnalysis& result,
                                                const AnalysisTexts& texts);

// The share and class lines, or the note that the project has no cone index.
std::vector<std::string> compactionLines(const analysis::PlotAnalysis& result, const AnalysisTexts& texts);

// The hardpan title and one line per penetration analysed.
std::vector<std::string> hardpanTableLines(const analysis::PlotAnalysis& result, const AnalysisTexts& texts);

// What the results stand on: the threshold with its preset and source ("Threshold 2.000 MPa:
// Root growth limited, 2.0 MPa (Taylor et al. 1966; da Silva et al. 1994)"), the moisture
// correction ("corrected to 25 % moisture, b = -1.5", with the fit's n and R² when b was
// fitted), and the penetrations left out with their reasons. Nothing for what does not apply.
std::vector<std::string> analysisBasisLines(const analysis::PlotAnalysis& result, const AnalysisTexts& texts);

// The page the numerical print ends with: title, the project and plot lines, the layer
// table, share and class, what the results stand on, and the hardpan table.
ReportPage analysisReportPage(const ProjectDataFile& data, const analysis::PlotAnalysis& result,
                              const AnalysisTexts& analysisTexts, const UiTexts& texts);

}  // namespace talmaro
