// sheet: the export for spreadsheets and statistics programs (jobs/SheetJob.h).
#include "JobRun.h"
#include "jobs/SheetJob.h"
#include "xlsx/XlsxSheet.h"

namespace talmaro::cli {

int runSheet(const CommandLine& command) {
    return runJob(command, jobs::runSheet, nullptr, &writeXlsxWorkbook);
}

}  // namespace talmaro::cli
