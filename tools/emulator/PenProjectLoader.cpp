/*
 * Imports a .pen file into a scratch project data file, then reads that file back record by record
 * into a LoggerProject. The order is fixed: write and close, set the project count, reopen for
 * reading, load header 1, then the plots and penetrations. Failures return nullopt with a reason
 * in error, and the scratch object cleans up on these paths too.
 */
#include "PenProjectLoader.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"

namespace talmaro::emulator {

namespace {

// A project data file of its own in the temporary folder, removed when done.
class ScratchDataFile {
public:
    ScratchDataFile() : file_(uniquePath()) {}
    // Closes before removing; the error_code overload keeps a failed removal from throwing out of
    // the destructor.
    ~ScratchDataFile() {
        file_.close();
        std::error_code ignored;
        std::filesystem::remove(file_.path(), ignored);
    }
    ProjectDataFile& file() { return file_; }

private:
    // The process id separates running programs and the counter separates calls within one:
    // process 4711 gets talmaro-emulator-4711-0.tmp, then talmaro-emulator-4711-1.tmp.
    static std::string uniquePath() {
        static std::atomic<int> counter{0};
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) folder = "/tmp";
        return (folder / ("talmaro-emulator-" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++) + ".tmp"))
            .string();
    }
    ProjectDataFile file_;
};

}  // namespace

std::optional<LoadedPenProject> loadPenProject(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    ScratchDataFile scratch;
    ProjectDataFile& data = scratch.file();
    if (!data.openDataFile(DataFileMode::write)) {
        error = "cannot create a scratch file in the temporary folder";
        return std::nullopt;
    }
    SilentPenImportView view;
    const int result = readPenFile(in, data, view, nullptr);
    // close() stands first so that it runs even after a failed import; a failed close also rejects
    // the file.
    if (!data.close() || result != kPenReadOk) {
        error = path + " is not a readable .pen file (result " + std::to_string(result) + ")";
        return std::nullopt;
    }
    data.directory().setDataProjectCount(1);
    if (!data.openDataFile(DataFileMode::read) || !data.readHeader(1)) {
        error = "cannot read back " + path;
        return std::nullopt;
    }

    LoadedPenProject loaded;
    LoggerProject& project = loaded.project;
    const ProjectDirectoryEntry counts = data.currentProjectValues();
    project.header = data.currentHeader;
    project.plotCount = counts.plotCount;
    project.pensPerPlot = counts.pensPerPlot;
    bool complete = true;
    for (int p = 1; p <= counts.plotCount; ++p) {
        data.currentPlot = p;
        // The read stands left of && so that it still runs after an earlier failure; one failed
        // record rejects the whole project below.
        complete = data.readPlot() && complete;
        project.plots.push_back(data.currentPlotRecord);
    }
    for (int k = 1; k <= counts.penetrationCount; ++k) {
        data.currentPenetration = k;
        complete = data.readPenetration() && complete;
        project.penetrations.push_back(data.currentPenetrationRecord);
    }
    if (!complete) {
        error = "cannot read back " + path;
        return std::nullopt;
    }
    if (data.serialNumberText != " ----- ") loaded.serialNumber = convertPenNumber(data.serialNumberText);
    return loaded;
}

}  // namespace talmaro::emulator
