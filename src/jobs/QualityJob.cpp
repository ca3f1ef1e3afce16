/*
 * Lists the quality flags of the penetrations of one or more files as a single table, adding a
 * flag for positions outside a field boundary when one is named. runQuality loads the files one
 * after another and hands each to qualityOfProject, which appends to the shared rows and returns
 * its notes; qualityOfProject also works alone on a project in memory. The table text is made
 * after the last file, so a fault or a cancellation on the way gives no partial table. The
 * boundary is read anew for each project, in the UTM zone of that project's own positions.
 */
#include "jobs/QualityJob.h"

#include <filesystem>

#include "analysis/ProjectAnalysis.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/BoundaryChoice.h"
#include "report/QualityTable.h"

namespace talmaro::jobs {

namespace {

// `message` about one of several files begins with its name.
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    // With two files a fault reads "a.pen: message"; with one file the name would add nothing.
    return files > 1 ? name + ": " + message : message;
}

// `outside` for every penetration of the project whose position lies outside the boundary
// `choice` names, in the UTM zone of the project's mean position; a fault's text when the
// boundary cannot be had or holds none of the penetrations.
Fault markOutside(const PenProject& project, const BoundaryChoice& choice, const GeoAccess& geo, const JobTexts& t,
                  std::vector<analysis::FlagSet>& added) {
    // One entry per penetration, in project order. Those without a position keep 0, since nothing
    // can be said of where they lie.
    added.assign(project.penetrations.size(), 0);
    std::vector<GeoPosition> positions;
    // Maps an index in `positions` back to its penetration: if penetration 1 of three has no
    // position, `placed` is {0, 2}, and a second point that lies outside flags penetration 2.
    std::vector<std::size_t> placed;
    for (std::size_t i = 0; i < project.penetrations.size(); ++i) {
        if (const auto position = penetrationPosition(project.penetrations[i])) {
            positions.push_back(*position);
            placed.push_back(i);
        }
    }
    if (positions.empty()) return std::nullopt;  // nothing to place: `no_position` says it
    // The mean can be dereferenced because the empty case has returned above. One zone serves both
    // the points and the boundary, so that their coordinates can be compared.
    const int epsg = analysis::utmEpsg(*analysis::meanPosition(positions));
    const std::vector<analysis::MapPoint> points = geo.project ? geo.project(epsg, positions) : std::vector<analysis::MapPoint>();
    // Points and positions are paired by index, so a differing number is refused. A missing
    // projection function gives no points and ends here too.
    if (points.size() != positions.size())
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?)."));
    // Holds when no reader is given, so the boundary then counts as unreadable.
    analysis::BoundaryFault fault = analysis::BoundaryFault::unreadable;
    std::string reason;
    analysis::FieldBoundary boundary;
    if (geo.readBoundary) boundary = geo.readBoundary(choice.path, choice.layer, epsg, fault, reason);
    if (fault == analysis::BoundaryFault::none && boundary.empty()) fault = analysis::BoundaryFault::noPolygon;
    if (fault != analysis::BoundaryFault::none) return boundaryFaultText(t, fault, choice, reason, epsg);
    std::size_t inside = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (boundary.contains(points[k])) ++inside;
        else added[placed[k]] = analysis::kFlagOutside;
    }
    // A boundary that holds none of the points is taken as a fault, not as a table in which every
    // placed penetration is outside.
    if (inside == 0) return boundaryFaultText(t, analysis::BoundaryFault::noOverlap, choice, "", epsg);
    return std::nullopt;
}

}  // namespace

const JobDeclaration& qualityJob() {
    static const JobDeclaration job{
        "quality", "IN.pen [IN.pen ...]",
        "the quality flags of every penetration and why those left out are, as CSV or JSON",
        joined(boundaryOptions(),
               joined(analysisOptions(), {valueOption("--format", "csv|json", "the format of the table", "csv")}))};
    return job;
}

JobResult runQuality(const JobOptions& options, JobContext& context, const GeoAccess& geo) {
    const JobTexts& t = context.texts;
    const std::vector<std::string>& files = options.arguments();
    if (files.empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(qualityJob()));
    AnalysisChoice choice;
    TableFormat format = TableFormat::csv;
    // qualityOfProject reads the same options again. Reading them here refuses a bad one before a
    // file is loaded and keeps its wrong-use status, which the loop below would turn into a plain
    // failure.
    if (Fault fault = readAnalysisChoice(options, t, choice)) return JobResult::wrongUse(*fault);
    if (Fault fault = readTableFormat(options, t, format)) return JobResult::wrongUse(*fault);

    std::vector<std::string> names;
    names.reserve(files.size());
    // The table names a file without its folder, while faults give the path as it was typed.
    for (const std::string& file : files) names.push_back(std::filesystem::path(file).filename().string());
    std::vector<QualityRow> rows;
    std::vector<std::string> notes;
    long penetrations = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Cancelling takes effect between files; one that has begun is finished.
        if (context.progress.cancelled()) return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Cancelled.")));
        PenProject project;
        if (Fault fault = loadPenFile(files[i], context.uiTexts, project))
            return JobResult::failure(aboutFile(*fault, files[i], files.size()));
        JobResult one = qualityOfProject(project, names[i], options, context, geo, rows);
        // Takes the first message unchecked, so a failing qualityOfProject must always carry one.
        if (!one.ok()) return JobResult::failure(aboutFile(one.messages.front(), files[i], files.size()));
        // Notes are kept apart until the end, because each file's result is dropped after its
        // turn.
        notes.insert(notes.end(), one.messages.begin(), one.messages.end());
        penetrations += static_cast<long>(project.penetrations.size());
        context.progress.step(static_cast<long>(i + 1), static_cast<long>(files.size()));
    }
    JobResult result;
    for (const std::string& note : notes) result.say(note);
    result.output = qualityTableText(rows, format);
    result.counted("files", static_cast<long>(files.size())).counted("penetrations", penetrations);
    return result;
}

JobResult qualityOfProject(const PenProject& project, const std::string& source, const JobOptions& options,
                           JobContext& context, const GeoAccess& geo, std::vector<QualityRow>& rows) {
    const JobTexts& t = context.texts;
    AnalysisChoice choice;
    if (Fault fault = readAnalysisChoice(options, t, choice)) return JobResult::wrongUse(*fault);
    const analysis::AnalysisParameters parameters = choice.over(context.savedAnalysis);
    const BoundaryChoice boundary = readBoundaryChoice(options);
    // Left empty when no boundary is named, which is how qualityRows is told that there are no
    // flags to add.
    std::vector<analysis::FlagSet> added;
    if (!boundary.path.empty())
        if (Fault fault = markOutside(project, boundary, geo, t, added)) return JobResult::failure(*fault);
    const std::vector<QualityRow> more = qualityRows(project, source, parameters, added);
    // Appended, never cleared: the caller owns the rows and may already hold those of other
    // projects.
    rows.insert(rows.end(), more.begin(), more.end());
    JobResult result;
    // A fitted exponent is told with its n and R² (a fit that cannot be made, why), as analyse
    // tells it; the table itself needs no fit.
    if (parameters.moisture && !parameters.moisture->exponent) {
        // Runs the analysis for the sake of its fit alone, and just when a moisture correction is
        // asked without an exponent. A failed fit becomes a note and the job still succeeds.
        const analysis::ProjectResults fitted = analysis::analyseMeasurement(project, {}, {}, parameters);
        if (Fault fault = fitFault(t, fitted)) result.say(source + ": " + *fault);
        else if (fitted.fit) result.say(fitText(t, source, fitted.fit->fit));
    }
    return result.counted("penetrations", static_cast<long>(project.penetrations.size()));
}

}  // namespace talmaro::jobs
