#pragma once
// The project of a .pen file in the application object and one of its plots on screen, as
// the desktop program shows it: for the jobs that give what a screen or a print of the plot
// shows (info, list, export, report, graph) and for convert.
#include <string>
#include <vector>

#include "app/App.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/JobOptions.h"

namespace talmaro::jobs {

// The plot a job shows: --plot N (from 1), --average, --off K,K... (penetrations counted from
// 1 on the command line, kept here as the legend's slots from 0).
struct PlotChoice {
    int plot = 1;
    bool average = false;
    std::vector<int> offSlots;
};

// --plot N, then --average where the job shows the average, then --off.
std::vector<OptionDeclaration> plotOptions(bool average);
// Reads the options plotOptions() declares; the message when --off is wrong.
Fault readPlotChoice(const JobOptions& options, const JobTexts& t, PlotChoice& choice);

// Imports the .pen file at `path` into the application's project data file as Load file
// does, without dialogs; the message of the failure (UTF-8) when it cannot.
Fault importPenFile(App& app, const std::string& path, const JobTexts& t);
// Shows the plot `choice` names of the imported project, every penetration switched on but
// those of --off, the average when asked; the message when the file has no such plot.
Fault showPlot(App& app, const PlotChoice& choice, const JobTexts& t);
// Both: the file imported and its plot shown.
Fault showPlotOfFile(App& app, const std::string& path, const PlotChoice& choice, const JobTexts& t);

}  // namespace talmaro::jobs
