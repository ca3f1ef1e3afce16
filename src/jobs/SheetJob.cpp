/*
 * Turns the readings of one or more .pen files into a single CSV or XLSX file. runSheet splits the
 * arguments, has readSheetRequest check the options before any input is read, loads the inputs
 * with loadSheetSources and hands everything to writeSheet, which makes any moisture fit, writes
 * and composes the messages. The request and the analysis choice are filled together and travel
 * together: writeSheet takes format, table and unit from the first, and the parameters from the
 * second. Bad options come back as wrong usage, trouble with files or a fit as a failure.
 */
#include "jobs/SheetJob.h"

#include <algorithm>
#include <filesystem>

#include "jobs/WriteFailure.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

// The analysis options, the readings' unit in MPa unless told (not the saved unit: a table for
// statistics programs is in one unit whatever the desktop shows).
std::vector<OptionDeclaration> sheetAnalysisOptions() {
    std::vector<OptionDeclaration> options = analysisOptions();
    for (OptionDeclaration& option : options)
        if (option.name == "--unit") {
            option.help = "the unit of the readings";
            // Changes a copy, so --unit keeps its own default in other jobs. This is only the
            // declared default: the unit used when none is given is set by value_or in
            // readSheetRequest, and the two must stay the same.
            option.defaultValue = "MPa";
        }
    return options;
}

}  // namespace

const JobDeclaration& sheetJob() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference. The defaults of --table and --dialect are declarations too: without the option,
    // readSheetRequest leaves the value SheetRequest starts with.
    static const JobDeclaration job{
        "sheet", "IN.pen [IN.pen ...] OUT.csv|OUT.xlsx",
        "the readings of one or more .pen files as a table for spreadsheets and statistics (CSV or XLSX)",
        joined({valueOption("--table", "wide|long", "the table of a CSV file", "wide"),
                valueOption("--dialect", "comma|semicolon", "the CSV dialect", "comma")},
               joined(sheetAnalysisOptions(), {flagOption("--overwrite", "replace an existing OUT")}))};
    return job;
}

namespace {

// Compares the files themselves, not the spelling of their paths, so "a.pen", "./a.pen" and a link
// to it all match. An output that does not exist yet, the usual case, gives false instead of an
// exception.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// The project with the most penetrations per plot: --off must name a penetration it has.
const PenProject& widestProject(const std::vector<SheetSource>& sources) {
    // Needs at least one source, which both callers make sure of. Only a greater count replaces
    // the choice, so the first of equals stays: with 3, 5 and 5 penetrations per plot it is the
    // second source. The result refers into `sources` and lives no longer than it.
    const SheetSource* widest = &sources.front();
    for (const SheetSource& source : sources)
        if (source.project.pensPerPlot > widest->project.pensPerPlot) widest = &source;
    return widest->project;
}

// Words a write that did not end in ok; writeSheet, its one caller, asks only then. There is no
// default case, so a compiler that checks enum switches can point out a new result that has no
// text here.
std::string failureText(const JobTexts& t, const SheetWritten& written, const std::string& path) {
    switch (written.result) {
        case SheetWriteResult::tooManyRows:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 was not written: the %2 table has %3 rows, more than a spreadsheet sheet holds (1048575). "
                "Write it as CSV, which holds any number of rows, or write the wide table (one row per "
                "penetration).")), {path, sheetTableName(written.tooLarge), std::to_string(written.tooLargeRows)});
        case SheetWriteResult::notWritten: return writeFailureText(t, path, written.file);
        case SheetWriteResult::failed:
        case SheetWriteResult::ok:
            break;
    }
    return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
        "%1 was not written: the disk refused it (full, or removed).")), {path});
}

// The unit of the values, and the files that are in newtons whatever the unit.
std::string unitText(const JobTexts& t, const std::vector<SheetSource>& sources, analysis::AnalysisUnit unit) {
    std::string text(analysis::unitName(unit));
    // A file without cone index has no pressure to convert, so its values stay forces. One such
    // file among many is enough for the note: MPa becomes "MPa (in N for the files without cone
    // index)". With N chosen the note would say nothing new and is left out.
    const bool someInNewtons = std::any_of(sources.begin(), sources.end(), [](const SheetSource& source) {
        return !analysis::hasConeIndex(source.project.header.coneArea);
    });
    if (someInNewtons && unit != analysis::AnalysisUnit::N)
        text = fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 (in N for the files without cone index)")), {text});
    return text;
}

}  // namespace

// Fills `request` and `analysis` step by step and stops at the first fault, so after a fault both
// may be half filled and must not be used.
Fault readSheetRequest(const JobOptions& options, const std::string& output, const JobTexts& t, SheetRequest& request,
                       AnalysisChoice& analysis) {
    const std::optional<SheetFormat> format = sheetFormatOfPath(output);
    if (!format)
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The output file must end in .csv or .xlsx (given: %1).")),
                      {output});
    request.format = *format;
    // The value is checked for an XLSX output as well, so a misspelt table name is refused even
    // where the table does not matter. The same holds for the dialect below.
    if (options.has("--table")) {
        const std::optional<SheetTable> table = sheetTableFromName(options.value("--table"));
        if (!table) return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs wide or long."));
        request.table = *table;
    }
    if (options.has("--dialect")) {
        const std::optional<CsvDialect> dialect = csvDialectFromName(options.value("--dialect"));
        if (!dialect) return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--dialect needs comma or semicolon."));
        request.dialect = *dialect;
    }
    if (Fault fault = readAnalysisChoice(options, t, analysis)) return fault;
    // An empty unit means that --unit was not given. The saved unit is not asked here, and
    // writeSheet keeps it out later as well.
    request.choice.unit = analysis.unit.value_or(analysis::AnalysisUnit::MPa);
    request.choice.off = analysis.off;
    return std::nullopt;
}

JobResult loadSheetSources(const std::vector<std::string>& files, const JobContext& context,
                           std::vector<SheetSource>& sources) {
    // The whole list is checked before the first file is read, so a file named twice costs no
    // loading.
    if (Fault fault = givenTwice(files, context.texts)) return JobResult::failure(*fault);
    // Drops whatever the vector held and sizes it at once, so that sources[i] belongs to files[i]
    // and the table follows the order of the arguments.
    sources.assign(files.size(), SheetSource());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Only the last part of the path is kept: "north/a.pen" is named "a.pen". The failure
        // message below uses the full path, which still tells apart two files of the same name in
        // different folders.
        sources[i].name = std::filesystem::path(files[i]).filename().string();
        if (Fault fault = loadPenFile(files[i], context.uiTexts, sources[i].project, &context.texts))
            return JobResult::failure(files[i] + ": " + *fault);
    }
    return {};
}

// The request is taken by value because it is completed here; the caller's copy stays as it was
// read.
JobResult writeSheet(const std::vector<SheetSource>& sources, const std::string& output, SheetRequest request,
                     const AnalysisChoice& analysis, JobContext& context) {
    const JobTexts& t = context.texts;
    if (sources.empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(sheetJob()));
    // Checked here again for callers that come with sources of their own and have not gone through
    // runSheet. The widest project decides, so a penetration that only some of the files have can
    // be switched off.
    if (Fault fault = offFault(t, analysis.off, widestProject(sources))) return JobResult::wrongUse(*fault);
    request.choice.parameters = analysis.over(context.savedAnalysis);
    // Must follow the line above, which replaces the parameters as a whole and would bring the
    // saved unit back into the analysis.
    request.choice.parameters.unit = request.choice.unit;
    // A fit that cannot be made is told before anything is written (only a fit asked for
    // needs the analysis: a season's refusal stays quick).
    std::vector<std::string> fitLines;
    const auto& moisture = request.choice.parameters.moisture;
    // Moisture correction without an exponent means that the exponent has to be fitted. With a
    // given exponent, or no correction, this pass over the files is skipped.
    if (moisture && !moisture->exponent) {
        for (const SheetSource& source : sources) {
            // Each source is fitted on its own, so three files can give three exponents and three
            // lines. The first fit that fails ends the job.
            const analysis::ProjectResults fitted = analysis::analyseMeasurement(
                source.project, {}, request.choice.off, request.choice.parameters);
            if (Fault fault = fitFault(t, fitted))
                return JobResult::failure(sources.size() == 1 ? *fault : source.name + ": " + *fault);
            // Kept until the file is written, so that the fit is reported below the "Written" line
            // and not for an output that failed.
            if (fitted.fit) fitLines.push_back(fitText(t, source.name, fitted.fit->fit));
        }
    }
    // Only a workbook has the layers sheet and needs the XLSX writer of the context; a CSV holds
    // one table and leaves both unset.
    if (request.format == SheetFormat::xlsx) {
        request.layers = request.choice.parameters;
        request.xlsx = context.xlsx;
    }
    const SheetWritten written = writeSpreadsheet(output, sources, request);
    if (written.result != SheetWriteResult::ok) return JobResult::failure(failureText(t, written, output));

    JobResult result;
    result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Written: %1")), {output}));
    if (const std::optional<std::string> line = correctionText(t, request.choice.parameters)) result.say(*line);
    for (const std::string& line : fitLines) result.say(line);
    const std::string unit = unitText(t, sources, request.choice.unit);
    result.say(fillIn(t.counted({"From %n file; values in %1.",
                                 QT_TRANSLATE_N_NOOP("talmaro-cli", "From %n files; values in %1.")},
                                static_cast<long>(sources.size())),
                      {unit}));
    // A workbook reports all three sheets, whatever --table says; a CSV reports just the table it
    // holds.
    if (request.format == SheetFormat::xlsx)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1; %2; %3.")),
                          {t.counted({"Sheet \"wide\": %n penetration",
                                      QT_TRANSLATE_N_NOOP("talmaro-cli", "Sheet \"wide\": %n penetrations")},
                                     static_cast<long>(written.rows.wide)),
                           t.counted({"Sheet \"long\": %n reading",
                                      QT_TRANSLATE_N_NOOP("talmaro-cli", "Sheet \"long\": %n readings")},
                                     static_cast<long>(written.rows.long_)),
                           t.counted({"Sheet \"layers\": %n layer",
                                      QT_TRANSLATE_N_NOOP("talmaro-cli", "Sheet \"layers\": %n layers")},
                                     static_cast<long>(written.rows.layers))}));
    else if (request.table == SheetTable::long_)
        result.say(t.counted({"Long table: %n reading.", QT_TRANSLATE_N_NOOP("talmaro-cli", "Long table: %n readings.")},
                             static_cast<long>(written.rows.long_)));
    else
        result.say(t.counted({"Wide table: %n penetration.",
                              QT_TRANSLATE_N_NOOP("talmaro-cli", "Wide table: %n penetrations.")},
                             static_cast<long>(written.rows.wide)));
    // The counts for programs are given in full for either format, unlike the sentences above.
    result.counted("files", static_cast<long>(sources.size()))
        .counted("wide", written.rows.wide)
        .counted("long", written.rows.long_)
        .counted("layers", written.rows.layers);
    return result;
}

JobResult runSheet(const JobOptions& options, JobContext& context) {
    const std::vector<std::string>& arguments = options.arguments();
    // At least one input and the output are needed. For "a.pen b.pen out.csv" the inputs are the
    // first two and the last is OUT.
    if (arguments.size() < 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(sheetJob()));
    const std::string& output = arguments.back();
    const std::vector<std::string> inputs(arguments.begin(), arguments.end() - 1);
    SheetRequest request;
    AnalysisChoice analysis;
    if (Fault fault = readSheetRequest(options, output, context.texts, request, analysis))
        return JobResult::wrongUse(*fault);
    // Holds with --overwrite too: that option allows replacing an older table, not the
    // measurements being read.
    for (const std::string& input : inputs)
        if (sameFile(input, output))
            return JobResult::wrongUse(fillIn(context.texts.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 is an input file; it cannot be the output too.")), {output}));
    std::vector<SheetSource> sources;
    if (JobResult loaded = loadSheetSources(inputs, context, sources); !loaded.ok()) return loaded;
    // --off is checked first: a wrong option is told before a target that cannot be written.
    if (Fault fault = offFault(context.texts, analysis.off, widestProject(sources))) return JobResult::wrongUse(*fault);
    if (Fault fault = outputFault(context.texts, output)) return JobResult::failure(*fault);
    std::error_code error;
    // writeSheet replaces its target without asking, so the question has to be settled here. The
    // error code form does not throw; if the state of the path cannot be read, the job goes on and
    // the write itself gives the reason.
    if (!options.has("--overwrite") && std::filesystem::exists(output, error)) {
        JobResult exists = JobResult::failure(fillIn(context.texts.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "%1 exists already; add --overwrite to replace it.")), {output}));
        // Lets a caller tell this case from other failures without reading the translated message,
        // for example to ask and run again with --overwrite.
        exists.code = "exists";
        return exists;
    }
    return writeSheet(sources, output, request, analysis, context);
}

}  // namespace talmaro::jobs
