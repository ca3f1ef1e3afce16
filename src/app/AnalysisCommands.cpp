// The soil analysis settings of the application object.
#include "analysis/AnalysisParameters.h"
#include "analysis/ProjectAnalysis.h"
#include "app/App.h"
#include "data/ExclusionsFile.h"
#include "data/ProjectInMemory.h"
#include "report/LayerTable.h"
#include "settings/AnalysisSettings.h"

namespace talmaro {

std::string App::analysisSettingsPath() const {
    return paths.settingsDir + "/" + kAnalysisSettingsFileName;
}

void App::loadAnalysisSettings() { takeAnalysisSettings(true); }

void App::takeAnalysisSettings(bool repairDamaged) {
    const AnalysisSettingsRead read = readAnalysisSettings(analysisSettingsPath());
    // Assigned, not appended, so a second load starts a fresh list; it must come before
    // parametersFromSettings, which is handed the same list.
    analysisSettingsFaults = read.damagedKeys;
    analysis.parameters = analysis::parametersFromSettings(read.settings, analysisSettingsFaults);
    analysis.showThreshold = read.settings.showThreshold;
    analysis.showBand = read.settings.showBand;
    analysisSettingsDamaged = read.damagedLines > 0 || !analysisSettingsFaults.empty();
    // Saving writes what `analysis` holds, so it has to follow the assignments above.
    if (analysisSettingsDamaged && repairDamaged) saveAnalysisSettings();
}

bool App::saveAnalysisSettings() {
    // Built on defaults rather than on the file: a setting that neither the parameters nor the two
    // switches carry is written with its default.
    AnalysisSettings settings = analysis::withParameters(AnalysisSettings{}, analysis.parameters);
    settings.showThreshold = analysis.showThreshold;
    settings.showBand = analysis.showBand;
    return writeAnalysisSettings(analysisSettingsPath(), settings);
}

analysis::PlotAnalysis App::analyseShownPlot() {
    PenProject project;
    const int plot = dataFile.currentPlot;
    // The read comes first in the condition because plotCount() needs the filled project; plots
    // count from 1.
    if (readProjectIntoMemory(dataFile, dataFile.currentProject, loggerSerialNumber, project) && plot >= 1 &&
        plot <= project.plotCount()) {
        const std::string penFile = penFiles.lastLoaded();
        if (!penFile.empty()) project.exclusions = readExclusions(exclusionsPath(penFile)).exclusions;
        // The legend's switches leave penetrations out as the average does.
        std::vector<int> off;
        // Legend rows count from 0, penetrations from 1: rows 0 and 3 switched off give {1, 4}.
        for (int row = 0; row < kLegendSlots; ++row)
            if (!display.penEnabled[static_cast<std::size_t>(row)]) off.push_back(row + 1);
        analysis::ProjectResults results = analysis::analyseMeasurement(project, {plot}, off, analysis.parameters);
        // An empty result falls through to the analysis as measured below.
        if (!results.plots.empty()) return std::move(results.plots.front().analysis);
    }
    // A copy, so that dropping the moisture correction does not reach the parameters
    // saveAnalysisSettings writes.
    analysis::AnalysisParameters asMeasured = analysis.parameters;
    asMeasured.moisture.reset();
    // The qualifier is needed: the plain name would find this member, which takes no arguments.
    return talmaro::analyseShownPlot(dataFile.plotPenetrations, display.penEnabled,
                                     dataFile.currentHeader.coneArea, asMeasured);
}

std::vector<ReportPage> App::analysisReportPages() {
    // Analysed anew on each call, so the page follows the legend switches as they stand then.
    return {analysisReportPage(dataFile, analyseShownPlot(), analysis.texts, texts)};
}

}  // namespace talmaro
