#pragma once
// talmaro-cli's XLSX module (common/ModuleFile.h), looked for as programFileCandidates says:
// where TALMARO_XLSX_MODULE names it, beside the program, in the programs' library folder once
// installed (the path from the program's folder is set by the build).
#include "xlsx/XlsxFunctions.h"

namespace talmaro::cli {

// The XLSX module (libxlsxwriter: workbooks); nullptr after printing which files were looked
// at and why none served.
const XlsxFunctions* xlsxModule();

}  // namespace talmaro::cli
