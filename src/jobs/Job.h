#pragma once
// A job a person can ask for (analyse, export to GIS, a sheet, ...): its declared options and
// one run of it. The terminal program's verb and the desktop's action are thin callers of the
// same job: they gather the options, run it, and show what it returns.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "geo/GeoFunctions.h"
#include "jobs/JobOptions.h"
#include "jobs/JobTexts.h"
#include "report/WorkbookWriter.h"
#include "settings/UiTexts.h"

namespace talmaro::jobs {

// How a run ended, as the terminal program's exit status says it.
enum class JobStatus {
    done = 0,
    failed = 1,      // the work could not be done; the messages say why
    wrongUsage = 2,  // the options or arguments do not make a job
};

// What a run did: its status, the messages for the person (UTF-8, in the run's language, one
// line each), its counts by name ("penetrations", "plots", ...) and what it printed.
struct JobResult {
    JobStatus status = JobStatus::done;
    std::string code;  // what went wrong, by name, for a caller that acts on it ("exists")
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, long>> counts;
    std::string output;  // a table meant for standard output, when the job makes one

    bool ok() const { return status == JobStatus::done; }
    int exitCode() const { return static_cast<int>(status); }
    long count(const std::string& name) const;

    // The result after `message` (a failure, or wrong usage).
    static JobResult failure(std::string message);
    static JobResult wrongUse(std::string message);
    JobResult& say(std::string message);
    JobResult& counted(const std::string& name, long value);
};

// The progress of a long run, and the person's wish to stop it.
class JobProgress {
public:
    virtual ~JobProgress() = default;
    // `done` of `total` steps.
    virtual void step(long done, long total) { (void)done, (void)total; }
    // True once the person asked to stop; a job polls it between steps and ends failed.
    virtual bool cancelled() { return false; }
};

// What a run is given by the program that runs it: the words in the person's language (the
// newer texts and the numbered UI texts of the language files), the analysis settings the
// person saved, and where to report progress. Nothing of it is written by a job.
struct JobContext {
    const JobTexts& texts;
    const UiTexts& uiTexts;
    analysis::AnalysisParameters savedAnalysis;
    JobProgress& progress;
    // The GDAL module, for the jobs that need it (loaded by the caller on first use); nullptr
    // with the reason in `failure` when it cannot be loaded (an empty reason: told already).
    std::function<const GeoFunctions*(std::string& failure)> geo = {};
    // The XLSX writer, for the jobs that write workbooks.
    WorkbookWriter xlsx = nullptr;
};

}  // namespace talmaro::jobs
