// sheet: the export for spreadsheets and statistics programs, one table from several .pen
// files.
//   talmaro-cli sheet FILE.pen [FILE.pen ...] OUT.(csv|xlsx) [--table wide|long]
//     [--unit MPa|kPa|psi|N] [--dialect comma|semicolon] [--off LIST] [--overwrite]
// The wide table in MPa with the comma dialect unless told otherwise; an XLSX holds both
// tables (--table and --dialect do not apply to it) and the layer table of the saved analysis
// settings. Bad options exit 2, an input that cannot be read exits 1 with Load file's
// message, an existing OUT without --overwrite exits 1; none of them writes anything.
#include <filesystem>
#include <string>
#include <vector>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "WriteFailure.h"
#include "xlsx/XlsxSheet.h"
#include "report/SpreadsheetExport.h"

namespace talmaro::cli {

namespace {

constexpr const char* kUsage =
    "sheet FILE.pen [FILE.pen ...] OUT.csv|OUT.xlsx [--table wide|long] [--unit MPa|kPa|psi|N] "
    "[--dialect comma|semicolon] [--off K,K...] [--overwrite]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

struct Request {
    std::vector<std::string> inputs;
    std::string output;
    AnalysisOptions analysis;
    SheetRequest sheet;
    bool overwrite = false;
};

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Reads the arguments and options; false after printing what is wrong.
bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (command.arguments.size() < 2) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    request.inputs.assign(command.arguments.begin(), command.arguments.end() - 1);
    request.output = command.arguments.back();
    const std::optional<SheetFormat> format = sheetFormatOfPath(request.output);
    if (!format) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "The output file must end in .csv or .xlsx (given: %1).")), {request.output}));
        return false;
    }
    request.sheet.format = *format;
    for (const std::string& input : request.inputs) {
        if (sameFile(input, request.output)) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                        "%1 is an input file; it cannot be the output too.")), {request.output}));
            return false;
        }
    }
    if (command.hasOption("--table")) {
        const std::optional<SheetTable> table = sheetTableFromName(command.option("--table"));
        if (!table) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs wide or long.")));
            return false;
        }
        request.sheet.table = *table;
    }
    if (command.hasOption("--dialect")) {
        const std::optional<CsvDialect> dialect = csvDialectFromName(command.option("--dialect"));
        if (!dialect) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--dialect needs comma or semicolon.")));
            return false;
        }
        request.sheet.dialect = *dialect;
    }
    if (!parseAnalysisOptions(command, t, request.analysis)) return false;
    request.overwrite = command.hasOption("--overwrite");
    return true;
}

// The project with the most penetrations per plot: --off must name a penetration it has.
const PenProject& widestProject(const std::vector<SheetSource>& sources) {
    const SheetSource* widest = &sources.front();
    for (const SheetSource& source : sources)
        if (source.project.pensPerPlot > widest->project.pensPerPlot) widest = &source;
    return widest->project;
}

std::string failureText(const CliTranslation& t, const SheetWritten& written, const std::string& path) {
    switch (written.result) {
        case SheetWriteResult::tooManyRows:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). "
                "Write it as CSV, which holds any number of rows, or write the wide table (one row per "
                "penetration).")), {path, sheetTableName(written.tooLarge), std::to_string(written.tooLargeRows)});
        case SheetWriteResult::notWritten: return writeFailureText(t, path, written.file);
        case SheetWriteResult::failed:
        case SheetWriteResult::ok:
            break;
    }
    return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
        "%1 was not written: the disk refused it (full, or removed).")), {path});
}

}  // namespace

int runSheet(const CommandLine& command) {
    HeadlessSession session;
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;

    std::vector<SheetSource> sources(request.inputs.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i].name = std::filesystem::path(request.inputs[i]).filename().string();
        if (!loadPenProject(session, request.inputs[i], sources[i].project)) return kFailed;
    }
    if (!offFitsProject(t, request.analysis.off, widestProject(sources))) return kUsageError;
    if (!outputWritable(t, request.output)) return kFailed;
    std::error_code error;
    if (!request.overwrite && std::filesystem::exists(request.output, error)) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "%1 exists already; add --overwrite to replace it.")), {request.output}));
        return kFailed;
    }

    const analysis::AnalysisParameters parameters = request.analysis.over(session.app().analysis.parameters);
    request.sheet.choice.unit = request.analysis.unit.value_or(analysis::AnalysisUnit::MPa);
    request.sheet.choice.off = request.analysis.off;
    if (request.sheet.format == SheetFormat::xlsx) {
        request.sheet.layers = parameters;
        request.sheet.xlsx = &writeXlsxWorkbook;
    }

    const SheetWritten written = writeSpreadsheet(request.output, sources, request.sheet);
    if (written.result != SheetWriteResult::ok) {
        say(failureText(t, written, request.output));
        return kFailed;
    }
    if (request.sheet.format == SheetFormat::xlsx) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "%1: %2 penetrations (sheet wide), %3 readings (sheet long), %4 layers (sheet layers).")),
                    {request.output, std::to_string(written.rows.wide), std::to_string(written.rows.long_),
                     std::to_string(written.rows.layers)}));
    } else if (request.sheet.table == SheetTable::long_) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 readings (long table).")),
                    {request.output, std::to_string(written.rows.long_)}));
    } else {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 penetrations (wide table).")),
                    {request.output, std::to_string(written.rows.wide)}));
    }
    return 0;
}

}  // namespace talmaro::cli
