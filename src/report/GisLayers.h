#pragma once
// The rows of the GIS export, before any format: the fields and features of the layers
// `penetrations` and `plots`, and the penetrations whose readings fill the table `readings`.
//
//   penetrations  id, source, project, user, logger_sn, plot, plot_name, pen, date, moisture,
//                 cone_cm2, cone_deg, unit, ci_<top>_<bottom> per analysis layer, hp_top,
//                 hp_bottom, peak, peak_cm, flags, excluded
//   plots         source, project, plot, plot_name, date, n_pen, moisture, ci_<top>_<bottom>
//                 per analysis layer, share_pct, class, unit, n_excl, threshold, thr_preset,
//                 min_thick, moist_ref, moist_exp, proj_flags, fit_n, fit_r2
//   readings      pen_id, depth_cm, force_n, ci
//
// Every field name has at most 10 characters, so that a Shapefile keeps them all. A point of
// `penetrations` is the penetration's stored position; a point of `plots` the mean position of
// its penetrations that have one. Values in the analysis unit are rounded to its decimals
// (3 in MPa, 1 in kPa, psi and N), the cone area, the moisture mean and the share to 1; a field
// without a value is null. Penetrations switched off are left out of every layer, as they are
// left out of the plot's analysis; those left out by a person or for their flags are in
// `penetrations` with their `flags` and `excluded` (the reason) and no values, counted in the
// plot's `n_excl`. `threshold` (in the unit), `thr_preset` (the preset's name or "custom"),
// `min_thick`, `moist_ref` and `moist_exp` (the moisture correction; null: as measured) say
// how the values were made, `fit_n` and `fit_r2` the pairs and the within-layer R² of a fitted
// exponent (null when it was given); `proj_flags` are the project's flags.
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "data/FieldValues.h"
#include "data/PenProject.h"

namespace talmaro {

enum class GisFieldType { integer, real, text, date };

struct GisField {
    std::string name;
    GisFieldType type = GisFieldType::text;
};

struct GisValue {
    bool null = true;
    long long whole = 0;  // integer
    double real = 0;      // real
    std::string text;     // text; a date as "yyyy-mm-dd"
};

struct GisFeature {
    std::optional<GeoPosition> position;
    std::vector<GisValue> values;  // one per field, in the order of the fields
};

struct GisLayerRows {
    std::vector<GisField> fields;
    std::vector<GisFeature> features;
};

// One .pen file read into memory, and the name `source` gives it (the file's name).
struct GisSource {
    std::string name;
    const PenProject* project = nullptr;
};

// A penetration whose readings go into `readings`, under its id.
struct GisReadingsOf {
    long long penId = 0;
    const PenetrationRecord* record = nullptr;
    int coneArea = 0;
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
};

struct GisRows {
    GisLayerRows penetrations;
    GisLayerRows plots;
    std::vector<GisReadingsOf> readings;
};

// The rows of the sources in their order; penetration ids run from `firstId`.
GisRows gisRows(const std::vector<GisSource>& sources, const std::vector<int>& off,
                const analysis::AnalysisParameters& parameters, long long firstId);

// A real value as written with `decimals` (halves away from zero, as every figure the program
// writes), so that every format holds the figure the tables show.
GisValue roundedValue(double value, int decimals);

// The fields of `readings`.
std::vector<GisField> readingFields();

// A value of the reading at depth index `depth` of `of`: its cone index in the unit, null in
// a project without cone index.
GisValue readingConeIndex(const GisReadingsOf& of, int depth);

// "ci_10_20".
std::string layerFieldName(const analysis::Layer& layer);

}  // namespace talmaro
