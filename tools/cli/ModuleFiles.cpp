/*
 * Hands the candidate paths, entry name and version to the shared module loader and, when that
 * yields nothing, prints the attempts it collected to standard error.
 */
#include "ModuleFiles.h"

#include <cstdio>

#include "HeadlessSession.h"
#include "common/ModuleFile.h"

namespace talmaro::cli {

const XlsxFunctions* xlsxModule() {
    std::vector<ModuleAttempt> attempts;
    const XlsxFunctions* functions = loadModuleFile<XlsxFunctions>(
        programFileCandidates("TALMARO_XLSX_MODULE", TALMARO_XLSX_MODULE_FILE, TALMARO_XLSX_MODULE_INSTALLED),
        kXlsxModuleEntry, kXlsxFunctionsVersion, attempts);
    if (functions == nullptr)
        std::fprintf(stderr, "talmaro-cli: the XLSX module (workbooks) could not be loaded:\n%s\n",
                     moduleAttemptsText(attempts).c_str());
    // Null is passed on, so callers test it first.
    return functions;
}

}  // namespace talmaro::cli
