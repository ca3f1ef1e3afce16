#pragma once
// The measured data of one project as the program holds them in memory: one project header,
// one plot record, one penetration record, and the rows of the plot on screen.
//
// On disk every field occupies whole 16-bit words of the project data file (see
// ProjectDataFile.h and docs/projdata-format.md); the sizes below are in words.
// Texts are Latin-1 bytes in std::string, as everywhere in the core.
#include <array>
#include <cstdint>
#include <string>

namespace talmaro {

// Force readings per penetration, one per centimetre of depth 0..80 cm.
constexpr int DEPTH_STEPS = 81;
// Most penetrations of one plot held in PlotPenetrations (the logger's own limit per plot).
constexpr int MAX_PENS_PER_PLOT = 20;
// A force that does not exist (the cone did not reach that depth); on disk the word 0xFFFF.
constexpr int MISSING_FORCE = -1;

// Record sizes in words.
constexpr int kHeaderWords = 20;
constexpr int kPlotRecordWords = 14;
constexpr int kPenetrationRecordWords = 91;

// Widths of the character fields, one character per word.
constexpr int kNameLength = 8;
constexpr int kPlotDateLength = 6;

// Most projects in the project directory (the logger's plans hold at most 99 projects).
constexpr int kDirectoryCapacity = 99;

// One measured project's header.
struct ProjectHeader {
    // Up to 8 characters: the stored characters up to the first 0 byte (a byte 0 ends the
    // text, so an unwritten header reads as empty names).
    std::string projectName;
    std::string userName;
    int penSpeed = 0;   // penetration speed in cm/s
    int reserved = 0;   // carried through unchanged, never interpreted
    int coneArea = 0;   // cone base area in tenths of cm² (10 = 1.0 cm²)
    int coneAngle = 0;  // cone apex angle in degrees
    // Derived from coneArea and coneAngle by makeConeText(); rebuilt on every header read.
    std::string coneText;
};

// The record of one plot.
struct PlotRecord {
    // Up to 8 characters, blank-padded as stored; a byte 0 ends the text.
    std::string plotName;
    // Always exactly 6 characters DDMMYY as stored (a never-written record gives six 0 bytes),
    // so that consumers may pick characters by position.
    std::string plotDate = std::string(kPlotDateLength, ' ');
};

// One penetration: forces by depth, moisture and GPS position as the logger sent them.
struct PenetrationRecord {
    // Force in newtons at depth d cm: MISSING_FORCE or 0..32767.
    std::array<int, DEPTH_STEPS> force{};
    // 16-bit big-endian moisture: [0] high byte, [1] low byte. Consumers use the low byte:
    // 1..100 % by volume, 0 none, above 100 not a valid reading.
    std::array<std::uint8_t, 2> moisture{};
    // Latitude then longitude, each a signed 32-bit big-endian number in 1/100000 minute
    // of arc (positive north / east); 0 means no position.
    std::array<std::uint8_t, 8> gps{};
};

// The penetrations of the plot on screen: row i is penetration
// (currentPlot - 1) x pensPerPlot + 1 + i of the current project. Rows from count on keep
// whatever they held before.
struct PlotPenetrations {
    int count = 0;  // rows in use, 0..MAX_PENS_PER_PLOT
    std::array<PenetrationRecord, MAX_PENS_PER_PLOT> rows{};
};

// One project of the project directory.
struct ProjectDirectoryEntry {
    int penetrationCount = 0;     // penetrations measured
    int plotCount = 0;            // plots of the project (imported file: plots started)
    int pensPerPlot = 0;          // penetrations per plot
    int loggerProjectNumber = 0;  // the logger's own number of the project; 1 when imported
    int firstWord = 0;            // word index of the project's block in the data file
};

// The cone as text, e.g. "1.0 cm², 60°": the area in cm² with one decimal, " cm², ", the
// angle right-aligned in 2 characters, "°" (² and ° as the Latin-1 bytes 0xB2 and 0xB0).
std::string makeConeText(int coneArea, int coneAngle);

}  // namespace talmaro
