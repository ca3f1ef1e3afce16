#pragma once
// Where talmaro-cli finds the program's modules (common/ModuleFile.h): where an environment
// variable names the file, else beside the program in a build tree, else in the program's own
// library folder once installed (the path from the program's folder is set by the build).
#include <string>
#include <vector>

#include "xlsx/XlsxFunctions.h"

namespace talmaro::cli {

std::vector<std::string> moduleCandidates(const char* environment, const char* fileName, const char* installedPath);

// The XLSX module (libxlsxwriter: workbooks); nullptr after printing which files were looked
// at and why none served.
const XlsxFunctions* xlsxModule();

}  // namespace talmaro::cli
