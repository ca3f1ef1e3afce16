#pragma once
// analyse: the soil analysis of the plots of one or more .pen files as CSV or JSON.
//   analyse IN.pen [IN.pen ...] [--plot N] [--off LIST] [--layers 0-10,10-20,...]
//     [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]
//     [--table layers|hardpan|plots] [--format csv|json]
// Without an option the saved analysis settings apply; --threshold is read in the unit of
// --unit. The files are read into memory: the analysis needs no project data file. With more
// than one file every row begins with `source`, the file's name.
#include <string>
#include <vector>

#include "data/PenProject.h"
#include "jobs/Job.h"
#include "report/AnalysisTables.h"

namespace talmaro::jobs {

const JobDeclaration& analyseJob();

// One project to analyse and the name its rows carry.
struct AnalyseSource {
    std::string name;
    const PenProject* project = nullptr;
};

// Reads the files the arguments name, then analyses them: the result's output is the table.
JobResult runAnalyse(const JobOptions& options, JobContext& context);
// The analysis of projects already in memory (what is on screen), with the same options;
// `analysed` receives the plots of each source, with their profiles, for a caller that shows them.
JobResult analyseSources(const std::vector<AnalyseSource>& sources, const JobOptions& options, JobContext& context,
                         std::vector<AnalysedSource>* analysed = nullptr);

}  // namespace talmaro::jobs
