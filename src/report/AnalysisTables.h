#pragma once
// The soil analysis as machine output: one table of rows, written as UTF-8 CSV (RFC 4180:
// a header row, fields separated by commas, quoted where they hold a comma, a quote or a line
// break, lines ending CR LF, "." as decimal sign) or as JSON (an array with one object per
// row, the same field names, numbers as numbers and null where the CSV field is empty).
//
//   layers   plot,plot_name,top_cm,bottom_cm,n,mean,sd,median,min,max,unit
//   hardpan  plot,plot_name,penetration,top_cm,bottom_cm,thickness_cm,reaches_end,runs,peak,
//            peak_cm,unit,flags,excluded
//   plots    plot,plot_name,penetrations,share_pct,class,threshold,class_depth_cm,unit,
//            mean_moisture,excluded,threshold_preset,min_thickness_cm,moisture_ref,
//            moisture_exponent,project_flags,moisture_fit_n,moisture_fit_r2
//
// `flags` are the quality flags of the penetration ("short,refusal"), `excluded` why it was
// left out (the person's reason or the flags it was left out for; empty when it counts: a
// penetration left out has no values). In the plots table `excluded` counts those left out,
// `threshold_preset` names the threshold's preset or says "custom", and moisture_ref and
// moisture_exponent are the correction the values were made with (empty: as measured);
// project_flags are the flags of the project ("speed,cone"); moisture_fit_n and moisture_fit_r2
// are the pairs and the within-layer R² of a fitted exponent (empty when it was given).
//
// Values in the analysis unit carry 3 decimals in MPa and 1 in kPa, psi and N; the share and
// the moisture 1. A field without a value is empty: statistics of a layer without values, the
// deviation of fewer than two, the hardpan fields of a penetration without hardpan (its peak
// is still given), everything about the threshold in a project without cone index. The plot
// name is the stored name without its trailing blanks. `penetrations` counts those with at
// least one reading: the sample of the share.
// A table of several files begins each row with `source` (UTF-8 file name).
#include <string>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "report/TableText.h"

namespace talmaro {

enum class AnalysisTable { layers, hardpan, plots };

std::string analysisTableText(const std::vector<analysis::AnalysedPlot>& plots, AnalysisTable table,
                              TableFormat format);

// The plots of one file and the name that `source` gives it (the file's name).
struct AnalysedSource {
    std::string name;
    std::vector<analysis::AnalysedPlot> plots;
};

// The table of one or more files: with more than one, every row begins with `source`, the
// name of its file (as the GIS layers name it), so that the rows of the files stay apart.
std::string sourcesAnalysisText(const std::vector<AnalysedSource>& sources, AnalysisTable table,
                              TableFormat format);

}  // namespace talmaro
