#pragma once
// Turns a .pen file into a project of the emulated logger, through the program's own reader
// (readPenFile) and project data file, so the emulator holds exactly what the program would
// show for that file.
#include <optional>
#include <string>

#include "LoggerMemory.h"

namespace talmaro::emulator {

struct LoadedPenProject {
    LoggerProject project;
    // The serial number the file gives (its SONDEX SERIALNR line); nullopt when it gives none.
    std::optional<int> serialNumber;
};

// Reads the .pen file at path. The project gets the plots started as its plotCount and
// loggerProjectNumber 0 (the emulator numbers it). A scratch project data file is made in the
// system's temporary folder and removed again. On failure returns nullopt and puts the reason
// in error.
std::optional<LoadedPenProject> loadPenProject(const std::string& path, std::string& error);

}  // namespace talmaro::emulator
