/*
 * Declares the two boundary options for the jobs that clip to a field, reads them back into a
 * BoundaryChoice and words the outcome for the user. No file is opened here: a BoundaryReader does
 * that and hands back the BoundaryFault that boundaryFaultText explains. Each sentence is looked
 * up through JobTexts with its %1 and %2 still in place, and only then filled in.
 */
#include "jobs/BoundaryChoice.h"

#include <filesystem>

#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

std::vector<OptionDeclaration> boundaryOptions() {
    return {valueOption("--boundary", "FILE", "the field's boundary: a polygon layer GDAL reads", "the hull"),
            valueOption("--boundary-layer", "NAME", "the boundary's layer, where the file has several",
                        "the first with a polygon")};
}

// Takes both values as given; whether the file can be read and has the layer shows only when a
// BoundaryReader opens it.
BoundaryChoice readBoundaryChoice(const JobOptions& options) {
    return {options.value("--boundary"), options.value("--boundary-layer")};
}

std::string boundaryName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The switch has no default: a new BoundaryFault needs its own case, or its text stays empty but
// for the reason.
std::string boundaryFaultText(const JobTexts& t, analysis::BoundaryFault fault, const BoundaryChoice& choice,
                              const std::string& reason, int epsg) {
    using analysis::BoundaryFault;
    std::string text;
    switch (fault) {
        case BoundaryFault::none: return {};
        case BoundaryFault::unreadable:
            text = fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The boundary %1 cannot be read as GIS data.")),
                          {choice.path});
            break;
        case BoundaryFault::noSuchLayer:
            text = fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The boundary %1 has no layer %2.")),
                          {choice.path, choice.layer});
            break;
        case BoundaryFault::noPolygon:
            text = fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                                                   "The boundary %1 holds no polygon: a field boundary needs one.")),
                          {choice.path});
            break;
        case BoundaryFault::noProjection:
            text = fillIn(t.text(QT_TRANSLATE_NOOP(
                              "talmaro-cli", "The boundary %1 cannot be transformed into UTM (EPSG %2).")),
                          {choice.path, std::to_string(epsg)});
            break;
        case BoundaryFault::noOverlap:
            text = fillIn(t.text(QT_TRANSLATE_NOOP(
                              "talmaro-cli", "The boundary %1 does not overlap the penetrations: none lies inside it.")),
                          {choice.path});
            break;
    }
    // The reason follows the sentence as it came: "no driver" gives "... cannot be read as GIS
    // data. (no driver)".
    if (!reason.empty()) text += " (" + reason + ")";
    return text;
}

// A count of 0 gives a sentence too, so the caller decides whether to say it.
std::string outsideText(const JobTexts& t, int outside) {
    return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Penetrations outside the boundary: %1.")),
                  {std::to_string(outside)});
}

}  // namespace talmaro::jobs
