#include "ModuleFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "HeadlessSession.h"
#include "common/ModuleFile.h"

namespace talmaro::cli {

namespace fs = std::filesystem;

std::vector<std::string> moduleCandidates(const char* environment, const char* fileName, const char* installedPath) {
    const char* named = std::getenv(environment);
    if (named != nullptr && *named != '\0') return {named};
    const fs::path folder = programFolder().value_or(fs::current_path());
    return {(folder / fileName).string(), (folder / installedPath).lexically_normal().string()};
}

const XlsxFunctions* xlsxModule() {
    std::vector<ModuleAttempt> attempts;
    const XlsxFunctions* functions = loadModuleFile<XlsxFunctions>(
        moduleCandidates("TALMARO_XLSX_MODULE", TALMARO_XLSX_MODULE_FILE, TALMARO_XLSX_MODULE_INSTALLED),
        kXlsxModuleEntry, kXlsxFunctionsVersion, attempts);
    if (functions == nullptr)
        std::fprintf(stderr, "talmaro-cli: the XLSX module (workbooks) could not be loaded:\n%s\n",
                     moduleAttemptsText(attempts).c_str());
    return functions;
}

}  // namespace talmaro::cli
