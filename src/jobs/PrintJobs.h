#pragma once
// report and graph: the numerical and the graphical print of a plot of a .pen file, as the
// desktop's LIST and GRAPH commands print them.
//   report IN.pen OUT.pdf|OUT.txt [--plot N] [--average] [--off K,K...]
//   graph IN.pen OUT.pdf|OUT.png [--plot N] [--average] [--off K,K...]
// The report's lines as UTF-8 text are written here; the pages and pictures are drawn by the
// caller (ui/render), given as a renderer.
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "jobs/Job.h"
#include "common/AtomicFile.h"
#include "report/GraphPrint.h"
#include "report/ReportPrintView.h"

namespace talmaro::jobs {

const JobDeclaration& reportJob();
const JobDeclaration& graphJob();

// Draws the report's pages into a PDF at `path`.
using ReportRenderer = std::function<WriteResult(const std::vector<ReportPage>& pages, const std::string& path)>;
// Draws the graphical print into `path`: a PDF, or (pdf false) a PNG image.
using GraphRenderer = std::function<WriteResult(const GraphPrintJob& print, const std::string& path, bool pdf)>;

// `app`: an application object prepared for the run; the file is imported into its project
// data file.
JobResult runReport(const JobOptions& options, JobContext& context, App& app, const ReportRenderer& renderPdf);
JobResult runGraph(const JobOptions& options, JobContext& context, App& app, const GraphRenderer& render);

}  // namespace talmaro::jobs
