/*
 * Loads a .pen file into the application's project data file and sets the display to one of its
 * plots, without dialogs. readPlotChoice turns the command line into a PlotChoice, importPenFile
 * replaces the stored project, and showPlot applies the choice to the display. The import must
 * have succeeded before showPlot runs, since the plot count comes from the shared App object;
 * showPlotOfFile keeps that order.
 */
#include "jobs/ShownPlot.h"

#include <filesystem>
#include <fstream>

#include "common/FixedText.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

std::vector<OptionDeclaration> plotOptions(bool average) {
    std::vector<OptionDeclaration> options = {wholeOption("--plot", "N", 1, 1500, "the plot shown", "1")};
    if (average) options.push_back(flagOption("--average", "show the average of the penetrations"));
    options.push_back(offOption());
    return options;
}

Fault readPlotChoice(const JobOptions& options, const JobTexts& t, PlotChoice& choice) {
    choice = PlotChoice();
    if (const auto plot = options.whole("--plot")) choice.plot = static_cast<int>(*plot);
    choice.average = options.has("--average");
    if (!options.has("--off")) return std::nullopt;
    const std::string list = options.value("--off");
    std::size_t start = 0;
    // The <= gives an empty last item its turn: in "1," the second round starts at 2, the length
    // of the text, so the nothing after the comma is checked too instead of being passed over.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const auto value = leadingInteger(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Penetrations are counted from 1, as the table columns and the legend show them.
        if (!value || *value < 1 || *value > kLegendSlots)
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--off needs penetrations 1 to %1, separated by commas.")),
                          {std::to_string(kLegendSlots)});
        // "--off 1,3" is stored as slots 0 and 2.
        choice.offSlots.push_back(static_cast<int>(*value) - 1);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return std::nullopt;
}

Fault importPenFile(App& app, const std::string& path, const JobTexts& t) {
    std::ifstream in(path, std::ios::binary);
    // On some systems a directory can be opened as a stream, so it is asked for separately.
    if (!in || std::filesystem::is_directory(path)) return uiMessage(app.texts[111]);
    if (!app.dataFile.openDataFile(DataFileMode::write)) return uiMessage(app.texts[112]);
    // The count stays 0 while data is written and becomes 1 only after a good read and close, so a
    // failed import does not leave a half-written project counted.
    app.dataFile.directory().setDataProjectCount(0);
    SilentPenImportView view;
    const int result = readPenFile(in, app.dataFile, view, nullptr);
    // Closed before the result is looked at, so the data file does not stay open when reading
    // failed.
    const bool written = app.dataFile.close() && !app.dataFile.writeFailed();
    if (result == kPenReadTooManyPenetrations) return tooManyPenetrationsText(t);
    if (result < 0) return uiMessage(app.texts[114]);
    if (!written) return uiMessage(app.texts[112]);
    app.dataFile.directory().setDataProjectCount(1);
    return std::nullopt;
}

Fault showPlot(App& app, const PlotChoice& choice, const JobTexts& t) {
    app.display.showLoadedProject();
    const int plots = app.dataFile.currentProjectValues().plotCount;
    if (plots == 0) return uiMessage(app.texts[kUiTextNoPlotToShow]);
    if (choice.plot < 1 || choice.plot > plots)
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The file has plots 1 to %1; there is no plot %2.")),
                      {std::to_string(plots), std::to_string(choice.plot)});
    if (choice.plot != 1) app.display.choosePlot(choice.plot);
    // The range is checked again because a PlotChoice can also be filled without readPlotChoice.
    for (int slot : choice.offSlots)
        if (slot >= 0 && slot < kLegendSlots) app.display.penEnabled[static_cast<std::size_t>(slot)] = false;
    if (choice.average) app.display.setAverage(true);
    // Comes last: the switches above are plain array writes, which draw nothing themselves.
    app.display.redrawPlot();
    return std::nullopt;
}

Fault showPlotOfFile(App& app, const std::string& path, const PlotChoice& choice, const JobTexts& t) {
    if (Fault fault = importPenFile(app, path, t)) return fault;
    return showPlot(app, choice, t);
}

}  // namespace talmaro::jobs
