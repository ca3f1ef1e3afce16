#pragma once
// The tables of the export for spreadsheets and statistics programs, row by row, before they
// become CSV or XLSX (CsvSheet, XlsxSheet). Several .pen files go into one table, file after
// file, each penetration identified by its project, plot and number.
//
//   wide  one row per penetration:
//         project,user,logger_sn,plot,plot_name,pen,date,lat,lon,moisture,cone_cm2,cone_deg,
//         unit,d0,...,d80,flags,excluded,threshold,threshold_preset,moisture_ref,
//         moisture_exponent
//   long  one row per reading (none for a missing one):
//         project,user,logger_sn,plot,plot_name,pen,date,lat,lon,moisture,cone_cm2,cone_deg,
//         depth_cm,force_n,value,unit,flags,excluded,moisture_ref,moisture_exponent
//   layers (XLSX only) one row per layer of each plot's analysis:
//         project,plot,plot_name,top_cm,bottom_cm,n,mean,sd,median,min,max,unit,excluded
//
// `flags` are the penetration's quality flags ("short,refusal"), `excluded` why it is left out
// (the person's reason or the flags it is left out for; empty when it counts). A penetration
// left out keeps its row (and its rows of raw force in the long table) with its values empty.
// `threshold` is the threshold the flags were judged with, in the row's unit (empty without
// cone index), and `threshold_preset` its preset's name or "custom" (in the wide table only:
// the long one stays lean for a season's readings); moisture_ref (% by volume) and
// moisture_exponent are the correction the values were made with, empty for values as
// measured (force_n is always as measured). In the layers table `excluded` counts the plot's
// penetrations left out.
//
// Readings are in the chosen unit: cone index in MPa (3 decimals), kPa or psi (1), or the
// force in N (0); a project without cone index (cone area below 0.9 cm²) is in N whatever was
// chosen, its `unit` column saying so. `pen` counts from 1 within the plot, `date` is the
// plot's ISO 8601 date, `lat`/`lon` decimal degrees with 7 decimals (the stored resolution,
// 1/100000 minute, is 1.7e-7 degree). Empty cells: a missing reading, no position, no
// moisture, no valid date.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/AnalysisUnit.h"
#include "data/PenProject.h"

namespace talmaro {

enum class SheetTable { wide, long_, layers };

// One .pen file read into memory; `name` is how the "about" sheet names it.
struct SheetSource {
    std::string name;
    PenProject project;
};

// What the person chose: the unit and the penetration numbers (from 1, in every plot) left
// out, as the legend's switches leave them out (not listed), and the analysis the flags, the
// penetrations left out with a reason and the moisture correction follow (its unit is not
// used: `unit` is).
struct SheetChoice {
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    std::vector<int> off;
    analysis::AnalysisParameters parameters;
};

// One cell. A number is written with `decimals` decimals, halves away from zero; a text and
// a date ("yyyy-mm-dd") are views into data that outlive the row.
struct SheetCell {
    enum class Kind { empty, number, text, date } kind = Kind::empty;
    double value = 0;
    int decimals = 0;
    std::string_view text;
};

using SheetRow = std::vector<SheetCell>;
using SheetRowVisitor = std::function<void(const SheetRow&)>;

// The column names of a table.
const std::vector<std::string>& sheetHeader(SheetTable table);

// The unit a project's readings are written in: the chosen one, or N without cone index.
analysis::AnalysisUnit sheetUnit(int coneArea, analysis::AnalysisUnit chosen);
// Decimals of a reading in the sheets: 3 for MPa, 1 for kPa and psi, 0 for N.
int sheetDecimals(analysis::AnalysisUnit unit);

// One penetration as the wide and long tables write it: its identifying columns (made once,
// however many rows repeat them) and what its readings need.
struct SheetPenetration {
    SheetRow identifying;
    // The columns after the readings: flags and excluded; threshold and threshold_preset
    // (wide table only); moisture_ref and moisture_exponent.
    SheetRow quality;
    SheetRow threshold;
    SheetRow correction;
    std::string_view unitName;
    const PenetrationRecord* record = nullptr;
    int coneArea = 0;
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    int decimals = 0;
    bool leftOut = false;  // left out with a reason: no values
    double factor = 1.0;   // the moisture correction of its values (1: as measured)
};
using SheetPenetrationVisitor = std::function<void(const SheetPenetration&)>;

// Hands every penetration that is not left out, in file order, to `visit`; returns their count.
std::size_t forEachSheetPenetration(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                                    const SheetPenetrationVisitor& visit);
// The reading at depth index `depth` in the penetration's unit, corrected for moisture when
// asked; empty for a missing one and for a penetration left out.
SheetCell sheetReading(const SheetPenetration& penetration, int depth);

// The data rows the wide or long table will have, counted without making them.
std::size_t sheetRowCount(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice);

// Hands the rows of the wide or long table, in file order, to `visit`; returns their count.
std::size_t forEachSheetRow(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                            const SheetRowVisitor& visit);

// Hands the rows of the layer table of every plot of every source to `visit`: the analysis
// with `parameters` (its unit replaced by each project's sheetUnit of choice.unit), the
// penetrations of choice.off left out, and those the parameters leave out. Returns their
// count.
std::size_t forEachLayerRow(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                            const analysis::AnalysisParameters& parameters, const SheetRowVisitor& visit);

// The files the sheets were made from (the XLSX "about" sheet), one row per source:
//   file,project,user,logger_sn,cone,unit,penetrations,excluded,project_flags,threshold,
//   threshold_preset,min_thickness_cm,moisture_ref,moisture_exponent,moisture_fit_n,
//   moisture_fit_r2
// `excluded` counts the penetrations left out with a reason (those of choice.off are not
// counted), project_flags are the project's flags ("speed,cone"); the threshold is in the
// file's unit (empty without cone index); moisture_fit_n and moisture_fit_r2 are the pairs and
// the within-layer R² of a fitted exponent, empty when it was given or there is no correction.
const std::vector<std::string>& sheetSourceHeader();
std::size_t forEachSourceRow(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                             const SheetRowVisitor& visit);

// A number cell's figure with "." as decimal sign, rounded as the sheets write it.
std::string sheetNumberText(const SheetCell& cell);

}  // namespace talmaro
