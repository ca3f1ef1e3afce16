/*
 * Converts the analysis settings to "key = value" text and back, and moves that text to and from a
 * file. Reading starts from the defaults of AnalysisSettings and overwrites them line by line; the
 * number and flag readers touch their target only on success, so a refused value changes nothing.
 * Problems are collected beside the settings instead of stopping the read. Writing puts the keys
 * out in a fixed order, in forms the parser accepts.
 */
#include "settings/AnalysisSettings.h"

#include <charconv>
#include <cmath>

#include "common/AtomicFile.h"

namespace talmaro {

namespace {

// The CR is stripped along with blanks and tabs, so a file with CRLF line ends reads like one with
// LF. Text of nothing but these characters gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Numbers are read and written with "." whatever the locale of the program.
bool readDouble(const std::string& text, double& value) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "2.0 MPa" stops at the blank and is refused. from_chars
    // accepts "inf" and "nan" without an error, hence the separate isfinite check.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return false;
    value = number;
    return true;
}

bool readInt(const std::string& text, int& value) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "38.5" stops at the point and is refused rather than cut to 38; a number too large for int
    // comes back as an error.
    if (error != std::errc() || stop != end) return false;
    value = number;
    return true;
}

bool readFlag(const std::string& text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

// The shortest text that reads back as the same number ("2", "2.07", "300").
std::string numberText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

AnalysisSettingsRead parseAnalysisSettings(const std::string& text) {
    AnalysisSettingsRead read;
    AnalysisSettings& s = read.settings;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its LF; start then becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            ++read.damagedLines;
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them.
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // Stays true for text values and unknown keys; only numbers and flags can be refused here.
        bool ok = true;
        if (key == "layers") {
            s.layers = value;
        } else if (key == "threshold") {
            ok = readDouble(value, s.threshold);
        } else if (key == "threshold_unit") {
            s.thresholdUnit = value;
        } else if (key == "class_depth") {
            ok = readInt(value, s.classDepth);
        } else if (key == "unit") {
            s.unit = value;
        } else if (key == "show_threshold") {
            ok = readFlag(value, s.showThreshold);
        } else if (key == "show_band") {
            ok = readFlag(value, s.showBand);
        } else if (key == "threshold_preset") {
            s.thresholdPreset = value;
        } else if (key == "min_thickness") {
            ok = readInt(value, s.minThickness);
        } else if (key == "moisture_ref") {
            ok = readDouble(value, s.moistureReference);
        } else if (key == "moisture_exponent") {
            s.moistureExponent = value;
        }
        // When a key occurs twice the later good line wins, and a refused later line leaves the
        // earlier value in place.
        if (!ok) read.damagedKeys.push_back(key);
    }
    return read;
}

AnalysisSettingsRead readAnalysisSettings(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) return {};
    return parseAnalysisSettings(text);
}

std::string formatAnalysisSettings(const AnalysisSettings& s) {
    std::string text = "# Talmaro soil analysis settings\n";
    text += "layers = " + s.layers + "\n";
    text += "threshold = " + numberText(s.threshold) + "\n";
    text += "threshold_unit = " + s.thresholdUnit + "\n";
    text += "class_depth = " + std::to_string(s.classDepth) + "\n";
    text += "unit = " + s.unit + "\n";
    // The std::string comes first because two character pointers cannot be joined with "+".
    text += std::string("show_threshold = ") + (s.showThreshold ? "1" : "0") + "\n";
    text += std::string("show_band = ") + (s.showBand ? "1" : "0") + "\n";
    text += "threshold_preset = " + s.thresholdPreset + "\n";
    text += "min_thickness = " + std::to_string(s.minThickness) + "\n";
    text += "moisture_ref = " + numberText(s.moistureReference) + "\n";
    text += "moisture_exponent = " + s.moistureExponent + "\n";
    return text;
}

bool writeAnalysisSettings(const std::string& path, const AnalysisSettings& settings) {
    return writeFileAtomically(path, formatAnalysisSettings(settings));
}

}  // namespace talmaro
