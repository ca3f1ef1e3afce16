#pragma once
// field-report: the report a farmer takes home, as a PDF of a few pages: the summary, the maps,
// the profiles, the quality of the measurement and a note on reading it.
//   field-report IN.pen OUT.pdf [--boundary FILE] [--boundary-layer NAME] [--title TEXT]
//     [--paper a4|letter] [--cell 2] [--power 2] [prescription options] [analysis options]
// The job gathers what goes on the pages by running the jobs that write the same numbers
// (analyse, area, quality, the field map, the prescription): one computation, so that every
// number on paper is the number those jobs write for the same options. The pages themselves are drawn by the
// program that runs the job (ui/render/FieldReport), given as a writer.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "common/AtomicFile.h"
#include "data/PenProject.h"
#include "jobs/AreaJob.h"
#include "jobs/Job.h"
#include "jobs/PrescriptionPlanning.h"
#include "report/QualityTable.h"
#include "view/FieldArea.h"
#include "view/FieldMap.h"

namespace talmaro::jobs {

enum class ReportPaper { a4, letter };

// How many penetrations carry a flag, or were left out for a reason.
struct ReportCount {
    std::string name;  // the flag's machine name ("short"), or the reason as the quality table writes it
    int count = 0;
};

// The quality of the measurement as the quality job's rows say it.
struct ReportQuality {
    int planned = 0;   // every penetration of the file
    int measured = 0;  // with at least one reading
    int analysed = 0;  // measured and neither switched off nor left out
    int leftOut = 0;   // measured, and switched off or left out
    std::vector<ReportCount> flags;    // each flag that some penetration carries, in flag order
    std::vector<ReportCount> reasons;  // each reason for leaving out, most often first
};

// Everything the pages show, as numbers and names; the words are the drawing's.
struct FieldReportContent {
    std::string title;   // UTF-8: --title, else the project's name, else the file's
    std::string source;  // the file's name
    ReportPaper paper = ReportPaper::a4;
    std::string reportDate;  // ISO date the report was made
    // The measurement.
    std::string firstDate, lastDate;  // ISO; empty when no plot has a date
    std::string operatorName;         // UTF-8, the logger's user name
    std::string serialNumber;
    int coneArea = 0;   // tenths of cm²
    int coneAngle = 0;  // degrees
    int penSpeed = 0;   // cm/s
    analysis::FlagSet projectFlags = 0;  // `speed`, `cone` when they do not conform
    std::optional<double> moistureMean;  // % vol, over the penetrations switched on
    int moistureLow = 0, moistureHigh = 0;
    // The analysis as `analyse` writes it (the plots, their layers and penetrations).
    std::vector<analysis::AnalysedPlot> plots;
    // The areas as `area` writes them; the layer rows first, the hardpan row last.
    FieldAreas areas;
    int largestLayer = -1;  // the layer row with the largest share at or above the threshold; -1 none
    // The maps of that layer's cone index and of the hardpan's top.
    FieldMap layerMap;
    FieldMap hardpanMap;
    ReportQuality quality;
    // The tillage prescription as `prescription` plans it, with the rules it was made by; none
    // with the reason when it cannot be made (no position, no zones ...).
    std::optional<PrescriptionOutcome> prescription;
    std::string prescriptionFault;
    analysis::TillageRules tillageRules;
    std::vector<std::string> messages;  // what the jobs told (boundary, positions left out)

    const analysis::PlotAnalysis* firstAnalysis() const { return plots.empty() ? nullptr : &plots.front().analysis; }
};

// Draws the pages of `content` into the PDF file `path`.
using FieldReportWriter = std::function<WriteResult(const FieldReportContent& content, const std::string& path)>;

const JobDeclaration& fieldReportJob();

// Reads the file the first argument names, gathers the content and has `write` draw it to the
// second argument.
JobResult runFieldReport(const JobOptions& options, JobContext& context, const FieldReportWriter& write);
// The content of a project already in memory (what is on screen) named `source`, with the
// same options (the arguments are not read). The GDAL module comes from the context.
JobResult fieldReportOfProject(const PenProject& project, const std::string& source, const JobOptions& options,
                               JobContext& context, FieldReportContent& content);

}  // namespace talmaro::jobs
