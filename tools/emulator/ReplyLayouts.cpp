/*
 * Builds reply data by appending bytes to a vector, and takes received plan frames apart at fixed
 * offsets. On the sending side the order of the put calls is the layout itself, so moving one call
 * shifts the fields after it. On the receiving side the frame's size is checked first, because the
 * reading helpers do no bounds check of their own. No state is kept between calls.
 */
#include "ReplyLayouts.h"

#include <algorithm>

namespace talmaro::emulator {

namespace {

// Keeps the low 8 bits only: 300 goes out as 44. Callers that need a limit instead of a wrap must
// clamp first.
void put8(Bytes& out, int value) { out.push_back(static_cast<std::uint8_t>(value & 0xFF)); }

void put16(Bytes& out, int value) {
    put8(out, value >> 8);
    put8(out, value);
}

// Needs at + 2 <= data.size(). The result is unsigned, 0..65535.
int get16(const Bytes& data, std::size_t at) { return data[at] * 256 + data[at + 1]; }

// A name as the logger sends it: exactly 8 characters, blank-padded or cut.
void putName(Bytes& out, const std::string& name, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        out.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ');
}

std::string takeText(const Bytes& data, std::size_t at, std::size_t length) {
    return std::string(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + length));
}

}  // namespace

// A plain year of 94..255 is refused because its byte would equal that of a four-digit year: 94
// and 1994 both give 94.
bool serialNumberFits(int serialNumber) {
    if (serialNumber < 0) return false;
    const int year = serialNumber / 1000000;
    return year < 94 || (year >= 1994 && year - 1900 <= 255);
}

// 2024001503 splits into year 2024 (sent as 124), production number 15 and sequence 3. A negative
// serial number is sent as 0; other numbers that do not fit are not refused here, so check
// serialNumberFits() first.
Bytes identityReply(const LoggerIdentity& identity) {
    const int serial = std::max(identity.serialNumber, 0);
    const int year = serial / 1000000;
    Bytes out;
    put8(out, year >= 1994 ? year - 1900 : year);
    put16(out, serial / 100 % 10000);
    put8(out, serial % 100);
    put16(out, identity.statusNumberA);
    put16(out, identity.statusNumberB);
    put8(out, identity.language);
    return out;
}

Bytes summaryReply(int language, int projectCount, int penetrationTotal) {
    Bytes out;
    put8(out, language);
    // Clamped because put16 alone would wrap: 70000 would arrive as 4464 instead of 65535.
    put16(out, std::clamp(projectCount, 0, 0xFFFF));
    put16(out, 0);
    put16(out, std::clamp(penetrationTotal, 0, 0xFFFF));
    put16(out, 0);
    return out;
}

Bytes directoryReply(int mark, int penetrationCount, int plotCount, int pensPerPlot,
                     int loggerProjectNumber) {
    Bytes out;
    // Not clamped, unlike the summary: only the low 16 bits of each value are sent.
    for (int value : {mark, penetrationCount, plotCount, pensPerPlot, loggerProjectNumber})
        put16(out, value);
    return out;
}

Bytes penetrationReply(const LoggerProject& project, int k) {
    const int perPlot = std::max(project.pensPerPlot, 1);
    // With 20 penetrations per plot, k = 20 is still plot 1 and k = 21 opens plot 2. The max above
    // keeps a zero count from dividing by zero.
    const int plot = (k - 1) / perPlot + 1;
    Bytes out;
    put16(out, 0);
    put16(out, plot);
    put16(out, k);
    if (plot == 1 && k == 1) {
        const ProjectHeader& header = project.header;
        putName(out, header.projectName, kNameLength);
        putName(out, header.userName, kNameLength);
        for (int value : {header.penSpeed, header.reserved, header.coneArea, header.coneAngle})
            put8(out, value);
    }
    if (k == 1 || k - 1 == (plot - 1) * perPlot) {
        // A plot without a record still sends a default one, so the reply keeps the length its
        // position calls for.
        const PlotRecord record = static_cast<std::size_t>(plot) <= project.plots.size()
                                      ? project.plots[static_cast<std::size_t>(plot - 1)]
                                      : PlotRecord{};
        putName(out, record.plotName, kNameLength);
        putName(out, record.plotDate, kPlotDateLength);
    }
    // k must be within 1..penetrations.size(); the index is not checked.
    const PenetrationRecord& pen = project.penetrations[static_cast<std::size_t>(k - 1)];
    for (int force : pen.force) put16(out, force == MISSING_FORCE ? 0xFFFF : force);
    out.insert(out.end(), pen.moisture.begin(), pen.moisture.end());
    out.insert(out.end(), pen.gps.begin(), pen.gps.end());
    return out;
}

std::optional<PlanProject> decodePlanProject(const Bytes& data) {
    // The exact size makes all the fixed offsets below valid, up to data[25].
    if (data.size() != kPlanProjectBytes) return std::nullopt;
    PlanProject project;
    project.number = get16(data, 0);
    project.lastOfPlan = data[2] == kLastProjectMark;
    project.projectName = takeText(data, 3, kNameLength);
    project.userName = takeText(data, 11, kNameLength);
    project.plotCount = get16(data, 19);
    project.pensPerPlot = data[21];
    project.coneType = data[22];
    project.coneArea = data[23];
    project.coneAngle = data[24];
    project.penSpeed = data[25];
    return project;
}

std::optional<PlotNamesFrame> decodePlotNames(const Bytes& data) {
    // Must come before the count is read from data[4].
    if (data.size() < kPlotNamesBaseBytes) return std::nullopt;
    const int count = data[4];
    // Three names need exactly 11 + 24 = 35 bytes; a frame with bytes missing or left over is
    // refused whole.
    if (count < 1 || count > kMaxNamesPerFrame ||
        data.size() != kPlotNamesBaseBytes + kNameLength * static_cast<std::size_t>(count))
        return std::nullopt;
    PlotNamesFrame frame;
    frame.project = get16(data, 0);
    frame.firstPlot = get16(data, 2);
    frame.date = takeText(data, 5, kPlotDateLength);
    for (int i = 0; i < count; ++i)
        frame.names.push_back(
            takeText(data, kPlotNamesBaseBytes + kNameLength * static_cast<std::size_t>(i), kNameLength));
    return frame;
}

}  // namespace talmaro::emulator
