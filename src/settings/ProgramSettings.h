#pragma once
// The program's own settings, kept apart from SONDEX.DFT (whose 200-byte layout other tools
// read): one small text file of "key = value" lines in PenSettings.
//
// Every feature declares its keys with a default and, where it has one, a check of the values
// it accepts. Reading never fails: a missing file gives the defaults; a line that is not
// "key = value", or a value its key's check refuses, leaves that key at its default and is
// remembered as damaged, so the program can report it once. Keys that no feature declared
// (written by a newer program) are kept as they are and written back. Blank lines and lines
// starting with '#' are comments. The file is written atomically, keys in declaration order.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace talmaro {

class ProgramSettings {
public:
    using Check = std::function<bool(const std::string&)>;

    // Declares `key` with `defaultValue`; `check` (optional) tells the values it accepts.
    void declare(const std::string& key, const std::string& defaultValue, Check check = {});

    // Reads `path`, remembered for save(). Every declared key starts at its default.
    void load(const std::string& path);
    // Writes every key to the path of load(); false when the file could not be written.
    bool save() const;

    // The value of a declared or kept key; empty for an unknown one.
    std::string value(const std::string& key) const;
    // Sets `key` (declared or not); false, and nothing changed, when its check refuses it.
    bool set(const std::string& key, const std::string& value);

    // The numbers (from 1) of the damaged lines of the last load, and taking them, so that
    // they are reported once.
    const std::vector<int>& damagedLines() const { return damaged_; }
    std::vector<int> takeDamagedLines();

    const std::string& path() const { return path_; }

private:
    struct Entry {
        std::string value;
        std::string defaultValue;
        Check check;
        bool declared = false;
    };
    std::vector<std::string> order_;  // declared keys first, then kept ones as read
    std::map<std::string, Entry> entries_;
    std::vector<int> damaged_;
    std::string path_;
};

// The keys of the features, with the values they take.
namespace setting {
// The force axis of the graph: "full" (the fixed full scale) or "fit" (fitted to the data).
inline const std::string kXAxis = "x_axis";
inline const std::string kXAxisFull = "full";
inline const std::string kXAxisFit = "fit";
// File > Export > Spreadsheet: the choices last made. The format "csv" or "xlsx", the table
// "wide" or "long", the unit "MPa", "kPa", "psi" or "N", the CSV dialect "comma" or
// "semicolon" (empty until chosen: the dialog then proposes the one of the person's locale).
inline const std::string kSheetFormat = "sheet_format";
inline const std::string kSheetTable = "sheet_table";
inline const std::string kSheetUnit = "sheet_unit";
inline const std::string kSheetDialect = "sheet_dialect";
}  // namespace setting

}  // namespace talmaro
