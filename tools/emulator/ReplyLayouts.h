#pragma once
// The data bytes of the logger's replies, and the decoding of the plan frames it receives.
// Pure functions: the emulator frames the results with encodeFrame (link/LoggerFrame.h).
// Numbers of more than one byte are big-endian, as everywhere on the line. The byte tables
// are in docs/serial-protocol.md.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LoggerMemory.h"

namespace talmaro::emulator {

using Bytes = std::vector<std::uint8_t>;

// Sizes of the replies and frames whose layout is fixed.
constexpr std::size_t kIdentityReplyBytes = 9;
constexpr std::size_t kSummaryReplyBytes = 9;
constexpr std::size_t kDirectoryReplyBytes = 10;
constexpr std::size_t kPlanProjectBytes = 26;
constexpr std::size_t kPlotNamesBaseBytes = 11;  // + 8 per name
constexpr int kMaxNamesPerFrame = 10;
// Byte 2 of the project frame of the plan's last project.
constexpr int kLastProjectMark = 50;

// Who the logger says it is. The PC shows statusNumberB as the hardware version and
// statusNumberA as the firmware version, both divided by 100.
struct LoggerIdentity {
    int serialNumber = 12002507;  // year x 1000000 + production number x 100 + sequence
    int statusNumberA = 612;
    int statusNumberB = 200;
    int language = 0;             // language code of the logger; the PC does not use it
};

// True when the identity reply can carry the serial number so that the PC reads the same
// number back: sequence = last two digits, production number = the four digits before, and
// the year part below 94 (sent as it is) or 1994..2147 (sent as year - 1900).
bool serialNumberFits(int serialNumber);

// Identity reply 0x53, 9 bytes: year, production number (2), sequence, statusNumberA (2),
// statusNumberB (2), language.
Bytes identityReply(const LoggerIdentity& identity);
// Memory summary reply 0x73, 9 bytes: language, projectCount (2), 0 0, penetrationTotal (2),
// 0 0. Counts are cut to 16 bits.
Bytes summaryReply(int language, int projectCount, int penetrationTotal);
// Directory reply 0x49, 10 bytes: mark, penetrationCount, plotCount, pensPerPlot,
// loggerProjectNumber, 2 bytes each.
Bytes directoryReply(int mark, int penetrationCount, int plotCount, int pensPerPlot,
                     int loggerProjectNumber);
// Penetration reply 0x47 for penetration k (1..penetrationCount) of project: 0 0, plot p,
// k, then the 20 header bytes when p = 1 and k = 1, the 14 plot bytes when k is the first
// penetration of plot p, then 81 forces (2 bytes each; MISSING_FORCE as 0xFFFF), moisture
// high and low, latitude (4), longitude (4). So 212, 192 or 178 bytes.
Bytes penetrationReply(const LoggerProject& project, int k);

// Decodes a project frame 0x50 of 26 bytes; nullopt when the size is wrong. The values are
// taken as they come; the emulator checks them.
std::optional<PlanProject> decodePlanProject(const Bytes& data);

// A plot-name frame 0x46: k names of project p from plot f, with the upload date.
struct PlotNamesFrame {
    int project = 0;
    int firstPlot = 0;
    std::string date;                // DDMMYY
    std::vector<std::string> names;  // k names of 8 characters
};
// Decodes a plot-name frame; nullopt when k is not 1..10 or the size is not 11 + 8k.
std::optional<PlotNamesFrame> decodePlotNames(const Bytes& data);

}  // namespace talmaro::emulator
