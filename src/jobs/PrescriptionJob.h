#pragma once
// prescription: a variable-depth tillage prescription of .pen files for a tractor terminal.
//   prescription IN.pen [IN.pen ...] OUT [--format shp|isoxml|gpkg|geojson] [--boundary FILE]
//     [--boundary-layer NAME] [--margin 3] [--min-depth 20] [--max-depth 45] [--step 5]
//     [--min-share 30] [--zones K | --grid CELL] [--overwrite] [analysis options]
// OUT's extension chooses the format (.shp, .gpkg, .geojson); any other OUT is the folder the
// task data's TASKDATA folder goes into (or the TASKDATA folder itself). The summary is the
// result's output, in the language of the run.
#include <string>
#include <vector>

#include "data/PenProject.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/Job.h"
#include "jobs/PrescriptionPlanning.h"
#include "report/PrescriptionFiles.h"

namespace talmaro::jobs {

const JobDeclaration& prescriptionJob();

// What the options ask: the plan, the analysis over the saved settings, and the file.
struct PrescriptionRequest {
    PrescriptionChoice choice;
    AnalysisChoice analysis;
    PrescriptionFileRequest file;
};

// Reads the options prescriptionJob() declares; OUT is the last argument.
Fault readPrescriptionRequest(const JobOptions& options, const JobTexts& texts, PrescriptionRequest& request);

// Why the plan could not be made (outcome.fault is not none), in the run's language.
std::string prescriptionFaultText(const JobTexts& texts, const PrescriptionOutcome& outcome,
                                  const PrescriptionChoice& choice);

// The summary a person reads, one line each: the field, the hectares ripped at each depth, the
// mean depth and the soil moved against ripping the whole field at the deepest depth.
std::vector<std::string> prescriptionSummaryLines(const JobTexts& texts, const PrescriptionOutcome& outcome,
                                                  int maxDepth);

// The names the task data carries: customer (the user name of the first file), farm (its
// project name) and partfield (the name given, such as the first file's name without extension).
struct TaskDataNames {
    std::string customer;
    std::string farm;
    std::string partfield;
};
TaskDataNames taskDataNames(const PenProject& first, const std::string& partfield);

// Writes the plan's polygons as `file` asks: the Shapefile and the task data are refused above
// the polygons terminals read ("tooManyPolygons"), a Shapefile's long name is warned of; the
// task data is written by `writeTaskData`. The code "exists" when the target is there and
// overwrite was not asked.
JobResult savePrescription(const PrescriptionOutcome& outcome, const PrescriptionFileRequest& file,
                           const TaskDataNames& names, const GeoFunctions& geo, TaskDataWriter writeTaskData,
                           const JobTexts& texts);

// The whole job: the files the arguments name (all but the last, OUT) with their exclusions.
JobResult runPrescription(const JobOptions& options, JobContext& context, TaskDataWriter writeTaskData);
// The prescription of projects already in memory, with the same options (the last argument is OUT).
JobResult prescriptionOfSources(const std::vector<TillageSource>& sources, const JobOptions& options,
                                JobContext& context, TaskDataWriter writeTaskData, const TaskDataNames& names);

}  // namespace talmaro::jobs
