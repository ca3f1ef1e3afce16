#include "data/PenFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "data/GpsText.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "settings/TransferProgress.h"

namespace talmaro {

namespace {

constexpr char kTab = '\t';
constexpr const char* kLineEnd = "\r\n";
// "DD-MM-YY": the date characters sit at these positions of a PLOTDATE value.
constexpr std::size_t kDateValueLength = 8;
constexpr std::size_t kDatePositions[kPlotDateLength] = {0, 1, 3, 4, 6, 7};
// Largest value a word of the project data file holds as a positive number.
constexpr int kMaxWordValue = 32767;
constexpr int kNoMoisture = 255;  // written by some loggers for "no reading"

// ---- Reading ---------------------------------------------------------------------------

enum class PenVersion { v5, v6 };

// Reads lines of at most kPenLineLimit characters without ever holding more than that.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line without its line end; empty when there is none, the line is empty or
    // longer than the limit (all end the import with kPenReadNoLine). The line lives in the
    // reader until the next call (one buffer for every line, so reading allocates nothing).
    std::optional<std::string_view> next() {
        // Room for the limit, the CR of a CR LF and one character more, which marks a line
        // that is too long; a longer line stops the stream (failbit) with the buffer full.
        in_.getline(line_, sizeof line_);
        if (in_.fail()) return std::nullopt;  // no line, a read error, or too long
        // The count includes the LF unless the line ended with the file.
        auto size = static_cast<std::size_t>(in_.gcount());
        if (!in_.eof() && size > 0) --size;
        if (size > 0 && line_[size - 1] == '\r') --size;
        if (size == 0 || size > kPenLineLimit) return std::nullopt;
        return std::string_view(line_, size);
    }

private:
    std::istream& in_;
    char line_[kPenLineLimit + 3];
};

// One field of a line and the index just past it (a TAB or the end of the line).
struct Field {
    std::string_view text;
    std::size_t end = 0;
};

// The next non-empty field at or after `from`; empty when the line has no more.
std::optional<Field> nextField(std::string_view line, std::size_t from) {
    std::size_t begin = from;
    while (begin < line.size() && line[begin] == kTab) ++begin;
    if (begin >= line.size()) return std::nullopt;
    std::size_t end = begin;
    while (end < line.size() && line[end] != kTab) ++end;
    return Field{line.substr(begin, end - begin), end};
}

// A keyword line: its first field and its value (the second field).
struct KeywordLine {
    int result = kPenReadOk;
    std::string value;
};

// Reads a line whose first field must be `keyword`, followed by a value.
KeywordLine readKeywordLine(LineReader& lines, const std::string& keyword) {
    const std::optional<std::string_view> line = lines.next();
    if (!line) return {kPenReadNoLine, {}};
    const std::optional<Field> first = nextField(*line, 0);
    if (!first || first->text != keyword) return {kPenReadWrongKeyword, {}};
    const std::optional<Field> value = nextField(*line, first->end);
    if (!value) return {kPenReadBadValue, {}};
    return {kPenReadOk, std::string(value->text)};
}

// Exactly 8 characters: cut, or padded with blanks on the right.
std::string fixedName(const std::string& name) {
    std::string fixed = name.substr(0, std::min<std::size_t>(name.size(), kNameLength));
    fixed.resize(kNameLength, ' ');
    return fixed;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The cone of a CONE TYPE value such as "1.0 cm², 60°": coneArea is the leading decimal number
// x in cm² as the integer part of 10 x + 0.5, coneAngle the integer after the first comma.
// Computed on the decimal digits, so that 3.3 gives exactly 33 and 0.05 exactly 1.
// Empty when the value has no usable number, no comma or a value a word cannot hold.
struct Cone {
    int area = 0;
    int angle = 0;
};
std::optional<Cone> parseCone(const std::string& value) {
    std::size_t i = 0;
    while (i < value.size() && value[i] == ' ') ++i;
    if (i < value.size() && value[i] == '+') ++i;
    // Tenths from the integer part and the first decimal; the second decimal rounds.
    std::int64_t tenths = 0;
    bool anyDigit = false;
    for (; i < value.size() && isDigit(value[i]); ++i) {
        anyDigit = true;
        tenths = std::min<std::int64_t>(tenths * 10 + (value[i] - '0'), INT_MAX);
    }
    tenths = std::min<std::int64_t>(tenths * 10, INT_MAX);
    if (i < value.size() && value[i] == '.') {
        ++i;
        if (i < value.size() && isDigit(value[i])) {
            anyDigit = true;
            tenths += value[i++] - '0';
            if (i < value.size() && isDigit(value[i]) && value[i] >= '5') ++tenths;
        }
    }
    if (!anyDigit || tenths > kMaxWordValue) return std::nullopt;

    const std::size_t comma = value.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::string afterComma = value.substr(comma + 1);
    std::size_t digit = afterComma.find_first_not_of(' ');
    if (digit != std::string::npos && afterComma[digit] == '+') ++digit;
    if (digit == std::string::npos || digit >= afterComma.size() || !isDigit(afterComma[digit]))
        return std::nullopt;
    const int angle = convertPenNumber(afterComma);
    if (angle > kMaxWordValue) return std::nullopt;
    return Cone{static_cast<int>(tenths), angle};
}

// The plots that hold the file's penetrations, or nothing when the counts are not sound: every
// penetration needs a slot among the plots started (a count of plots too small would make
// records overlap). Files of earlier versions may name more plots started than the
// penetrations fill (the last ones hold none: they are left out), and an empty project may
// have 0 penetrations per plot.
std::optional<int> plotsHoldingPenetrations(int plotsStarted, int pensPerPlot,
                                            int penetrationCount) {
    if (penetrationCount < 0 || pensPerPlot < 0 || pensPerPlot > kMaxStoredPensPerPlot)
        return std::nullopt;
    if (penetrationCount == 0) return 0;
    if (pensPerPlot < 1) return std::nullopt;
    if (penetrationCount > std::int64_t{plotsStarted} * pensPerPlot) return std::nullopt;
    return (penetrationCount + pensPerPlot - 1) / pensPerPlot;
}

// Where the reader puts what it read. It fills the records in place (header(), plotRecord(),
// penetrationRecord()) and then stores them; setCounts is called once with the three counts,
// which the reader has checked, before any plot or penetration is stored.
class PenRecordSink {
public:
    virtual ~PenRecordSink() = default;
    virtual void setSerialNumberText(const std::string& text) = 0;
    // False refuses the counts (the import ends with kPenReadBadValue).
    virtual bool setCounts(int penetrationCount, int plotsStarted, int pensPerPlot) = 0;
    virtual ProjectHeader& header() = 0;
    virtual PlotRecord& plotRecord() = 0;
    virtual PenetrationRecord& penetrationRecord() = 0;
    virtual void storeHeader() = 0;
    virtual void storePlot(int plot) = 0;
    virtual void storePenetration(int penetration) = 0;
};

// The import into the project data file: records go to the current records of the file and
// are written at once.
class DataFileSink : public PenRecordSink {
public:
    explicit DataFileSink(ProjectDataFile& dataFile) : dataFile_(dataFile) {}
    void setSerialNumberText(const std::string& text) override { dataFile_.serialNumberText = text; }
    bool setCounts(int penetrationCount, int plotsStarted, int pensPerPlot) override {
        if (!dataFile_.setImportedProject(penetrationCount, plotsStarted, pensPerPlot)) return false;
        dataFile_.currentProject = 1;
        dataFile_.currentPlot = 1;
        dataFile_.currentPenetration = 1;
        return true;
    }
    ProjectHeader& header() override { return dataFile_.currentHeader; }
    PlotRecord& plotRecord() override { return dataFile_.currentPlotRecord; }
    PenetrationRecord& penetrationRecord() override { return dataFile_.currentPenetrationRecord; }
    void storeHeader() override { dataFile_.writeHeader(); }
    void storePlot(int plot) override {
        dataFile_.currentPlot = plot;
        dataFile_.writePlot();
    }
    void storePenetration(int penetration) override {
        dataFile_.currentPenetration = penetration;
        dataFile_.writePenetration();
    }

private:
    ProjectDataFile& dataFile_;
};

// The project held in memory.
class MemorySink : public PenRecordSink {
public:
    explicit MemorySink(PenProject& project) : project_(project) {}
    void setSerialNumberText(const std::string& text) override { project_.serialNumberText = text; }
    bool setCounts(int penetrationCount, int plotsStarted, int pensPerPlot) override {
        project_.pensPerPlot = pensPerPlot;
        project_.plots.resize(static_cast<std::size_t>(plotsStarted));
        project_.penetrations.resize(static_cast<std::size_t>(penetrationCount));
        return true;
    }
    ProjectHeader& header() override { return project_.header; }
    PlotRecord& plotRecord() override { return plot_; }
    PenetrationRecord& penetrationRecord() override { return penetration_; }
    void storeHeader() override {}
    void storePlot(int plot) override { project_.plots[static_cast<std::size_t>(plot - 1)] = plot_; }
    void storePenetration(int penetration) override {
        project_.penetrations[static_cast<std::size_t>(penetration - 1)] = penetration_;
    }

private:
    PenProject& project_;
    PlotRecord plot_;
    PenetrationRecord penetration_;
};

class PenReader {
public:
    PenReader(std::istream& in, PenRecordSink& sink, PenImportView& view,
              TransferProgress* progress)
        : lines_(in), sink_(sink), view_(view), progress_(progress) {}

    int read() {
        sink_.setSerialNumberText(" ----- ");
        int result = readVersion();
        if (result == kPenReadOk) result = readProjectLines();
        if (result == kPenReadOk) result = readPlotLines();
        if (result == kPenReadOk) result = readCountsConeAndSpeed();
        if (result == kPenReadOk) result = readPenetrations();
        return result;
    }

private:
    int readVersion() {
        const std::optional<std::string_view> line = lines_.next();
        if (!line) return kPenReadNoLine;
        const std::optional<Field> first = nextField(*line, 0);
        if (first && first->text == kPenVersion6Keyword) {
            version_ = PenVersion::v6;
        } else if (first && first->text == kPenVersion5Keyword) {
            version_ = PenVersion::v5;
            return kPenReadOk;
        } else {
            return kPenReadWrongKeyword;
        }
        // Version 6: a serial line, or any other line, which is skipped.
        const std::optional<std::string_view> serialLine = lines_.next();
        if (!serialLine) return kPenReadNoLine;
        const std::optional<Field> keyword = nextField(*serialLine, 0);
        if (keyword && keyword->text == kPenSerialKeyword) {
            const std::optional<Field> value = nextField(*serialLine, keyword->end);
            if (!value) return kPenReadBadValue;
            sink_.setSerialNumberText(std::string(value->text));
        }
        return kPenReadOk;
    }

    int readProjectLines() {
        KeywordLine line = readKeywordLine(lines_, kPenProjectNameKeyword);
        if (line.result != kPenReadOk) return line.result;
        sink_.header().projectName = fixedName(line.value);
        line = readKeywordLine(lines_, kPenUserNameKeyword);
        if (line.result != kPenReadOk) return line.result;
        sink_.header().userName = fixedName(line.value);
        // The number of plots planned is not kept: the imported project has the plots started.
        line = readKeywordLine(lines_, kPenPlotCountKeyword);
        if (line.result != kPenReadOk) return line.result;
        line = readKeywordLine(lines_, kPenPlotsStartedKeyword);
        if (line.result != kPenReadOk) return line.result;
        plotsStarted_ = convertPenNumber(line.value);

        view_.clearPlotNames();
        if (plotsStarted_ < 0 || plotsStarted_ > kMaxPlotsPerProject) return kPenReadBadValue;
        return kPenReadOk;
    }

    // The plot lines are kept until the counts tell which plots hold penetrations.
    int readPlotLines() {
        plots_.clear();
        for (int p = 1; p <= plotsStarted_; ++p) {
            const std::string number = " " + std::to_string(p);
            KeywordLine line = readKeywordLine(lines_, kPenPlotNameKeyword + number);
            if (line.result != kPenReadOk) return line.result;
            PlotRecord plot;
            plot.plotName = fixedName(line.value);

            line = readKeywordLine(lines_, kPenPlotDateKeyword + number);
            if (line.result != kPenReadOk) return line.result;
            if (line.value.size() < kDateValueLength) return kPenReadBadValue;
            std::string date;
            for (std::size_t position : kDatePositions) date.push_back(line.value[position]);

            plot.plotDate = date;
            plots_.push_back(std::move(plot));
        }
        return kPenReadOk;
    }

    void storePlots(int plotCount) {
        for (int p = 1; p <= plotCount; ++p) {
            const PlotRecord& plot = plots_[static_cast<std::size_t>(p - 1)];
            view_.appendPlotName(plot.plotName, p);
            sink_.plotRecord().plotName = plot.plotName;
            sink_.plotRecord().plotDate = plot.plotDate;
            sink_.storePlot(p);
        }
    }

    int readCountsConeAndSpeed() {
        KeywordLine line = readKeywordLine(lines_, kPenPensPerPlotKeyword);
        if (line.result != kPenReadOk) return line.result;
        const int pensPerPlot = convertPenNumber(line.value);
        line = readKeywordLine(lines_, kPenPenetrationCountKeyword);
        if (line.result != kPenReadOk) return line.result;
        penetrationCount_ = convertPenNumber(line.value);
        if (penetrationCount_ > kMaxPenetrationsPerFile) return kPenReadTooManyPenetrations;
        const std::optional<int> plots =
            plotsHoldingPenetrations(plotsStarted_, pensPerPlot, penetrationCount_);
        if (!plots || !sink_.setCounts(penetrationCount_, *plots, pensPerPlot))
            return kPenReadBadValue;
        storePlots(*plots);

        line = readKeywordLine(lines_, kPenConeKeyword);
        if (line.result != kPenReadOk) return line.result;
        const std::optional<Cone> cone = parseCone(line.value);
        if (!cone) return kPenReadBadValue;
        ProjectHeader& header = sink_.header();
        header.coneArea = cone->area;
        header.coneAngle = cone->angle;
        header.coneText = makeConeText(header.coneArea, header.coneAngle);

        line = readKeywordLine(lines_, kPenSpeedKeyword);
        if (line.result != kPenReadOk) return line.result;
        header.penSpeed = convertPenNumber(line.value);
        sink_.storeHeader();
        return kPenReadOk;
    }

    int readPenetrations() {
        if (progress_ != nullptr) progress_->resetProgress(std::max(penetrationCount_ - 1, 0));
        for (int k = 1; k <= penetrationCount_; ++k) {
            const int result = readPenetrationLine(k);
            if (result != kPenReadOk) return result;
            if (progress_ != nullptr) progress_->stepProgress(1);
        }
        return kPenReadOk;
    }

    int readPenetrationLine(int k) {
        const std::optional<std::string_view> line = lines_.next();
        if (!line) return kPenReadNoLine;
        PenetrationRecord& record = sink_.penetrationRecord();
        std::optional<Field> field = nextField(*line, 0);
        for (int d = 0; d < DEPTH_STEPS; ++d) {
            // A line that ends before its moisture field would shift every later record.
            if (!field) return kPenReadBadValue;
            record.force[static_cast<std::size_t>(d)] = convertPenNumber(field->text);
            field = nextField(*line, field->end);
        }
        if (!field) return kPenReadBadValue;
        int moisture = convertPenNumber(field->text);
        if (moisture < 0 || moisture > 255) return kPenReadBadValue;
        if (moisture == kNoMoisture) moisture = 0;
        record.moisture = {0, static_cast<std::uint8_t>(moisture)};

        // The GPS text is the rest of the line after the TAB that ends the moisture field.
        if (field->end >= line->size()) return kPenReadBadValue;
        const std::string gpsText(line->substr(field->end + 1));
        if (gpsText.empty()) return kPenReadBadValue;
        const GpsPosition position =
            version_ == PenVersion::v6 ? parseGpsV6(gpsText) : parseGpsV5(gpsText);
        record.gps = gpsToBytes(position);

        sink_.storePenetration(k);
        return kPenReadOk;
    }

    LineReader lines_;
    PenRecordSink& sink_;
    PenImportView& view_;
    TransferProgress* progress_;
    PenVersion version_ = PenVersion::v6;
    int plotsStarted_ = 0;
    int penetrationCount_ = 0;
    std::vector<PlotRecord> plots_;  // the plot lines read, plot 1 first
};

// ---- Writing ---------------------------------------------------------------------------

// A name or date as written: control characters (which would break the line structure) as
// blanks.
std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

void appendLine(std::string& out, const std::string& keyword, const std::string& value) {
    out += keyword;
    out += kTab;
    out += value;
    out += kLineEnd;
}

}  // namespace

int convertPenNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    std::int64_t value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i)
        value = std::min<std::int64_t>(value * 10 + (field[i] - '0'), std::int64_t{INT_MAX} + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

int readPenFile(std::istream& in, ProjectDataFile& dataFile, PenImportView& view,
                TransferProgress* progress) {
    DataFileSink sink(dataFile);
    return PenReader(in, sink, view, progress).read();
}

int readPenProject(std::istream& in, PenProject& project) {
    project = PenProject{};
    MemorySink sink(project);
    SilentPenImportView view;
    const int result = PenReader(in, sink, view, nullptr).read();
    if (result != kPenReadOk) project = PenProject{};
    return result;
}

std::string makePenFileText(ProjectDataFile& dataFile, int project, int serialNumber) {
    dataFile.readHeader(project);
    const ProjectHeader header = dataFile.currentHeader;
    const ProjectDirectoryEntry counts = dataFile.currentProjectValues();
    const int pensPerPlot = counts.pensPerPlot;
    const int penetrationCount = counts.penetrationCount;
    const int plotsStarted =
        pensPerPlot > 0 ? (penetrationCount + pensPerPlot - 1) / pensPerPlot : 0;

    std::string out;
    out.reserve(512 + static_cast<std::size_t>(penetrationCount) * 420);
    out += kPenVersion6Keyword;
    out += kLineEnd;
    appendLine(out, kPenSerialKeyword, std::to_string(serialNumber));
    appendLine(out, kPenProjectNameKeyword, printable(fixedName(header.projectName)));
    appendLine(out, kPenUserNameKeyword, printable(fixedName(header.userName)));
    appendLine(out, kPenPlotCountKeyword, std::to_string(counts.plotCount));
    appendLine(out, kPenPlotsStartedKeyword, std::to_string(plotsStarted));
    for (int p = 1; p <= plotsStarted; ++p) {
        dataFile.currentPlot = p;
        dataFile.readPlot();
        const PlotRecord& plot = dataFile.currentPlotRecord;
        std::string date = printable(plot.plotDate);
        date.resize(kPlotDateLength, ' ');
        const std::string number = " " + std::to_string(p);
        appendLine(out, kPenPlotNameKeyword + number, printable(fixedName(plot.plotName)));
        appendLine(out, kPenPlotDateKeyword + number,
                   date.substr(0, 2) + "-" + date.substr(2, 2) + "-" + date.substr(4, 2));
    }
    // A project without penetrations may be held with 0 per plot (a logger's directory can say
    // so); the reader refuses 0, and 1 reads back as the same empty project.
    appendLine(out, kPenPensPerPlotKeyword, std::to_string(std::max(pensPerPlot, 1)));
    appendLine(out, kPenPenetrationCountKeyword, std::to_string(penetrationCount));
    appendLine(out, kPenConeKeyword, header.coneText);
    appendLine(out, kPenSpeedKeyword, std::to_string(header.penSpeed));
    for (int k = 1; k <= penetrationCount; ++k) {
        dataFile.currentPenetration = k;
        dataFile.readPenetration();
        const PenetrationRecord& record = dataFile.currentPenetrationRecord;
        for (int force : record.force) {
            out += std::to_string(force);
            out += kTab;
        }
        out += std::to_string(record.moisture[1]);
        out += kTab;
        out += formatGps(bytesToGps(record.gps), kGpsFileSeparator);
        out += kLineEnd;
    }
    return out;
}

WriteResult writePenFile(const std::string& path, ProjectDataFile& dataFile, int project,
                         int serialNumber) {
    return replaceFile(path, makePenFileText(dataFile, project, serialNumber));
}

}  // namespace talmaro
