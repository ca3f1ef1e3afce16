// The soil analysis settings of the application object.
#include "analysis/AnalysisParameters.h"
#include "app/App.h"
#include "report/LayerTable.h"
#include "settings/AnalysisSettings.h"

namespace talmaro {

std::string App::analysisSettingsPath() const {
    return paths.settingsDir + "/" + kAnalysisSettingsFileName;
}

void App::loadAnalysisSettings() { takeAnalysisSettings(true); }

void App::takeAnalysisSettings(bool repairDamaged) {
    const AnalysisSettingsRead read = readAnalysisSettings(analysisSettingsPath());
    analysisSettingsFaults = read.damagedKeys;
    analysis.parameters = analysis::parametersFromSettings(read.settings, analysisSettingsFaults);
    analysis.showThreshold = read.settings.showThreshold;
    analysis.showBand = read.settings.showBand;
    analysisSettingsDamaged = read.damagedLines > 0 || !analysisSettingsFaults.empty();
    if (analysisSettingsDamaged && repairDamaged) saveAnalysisSettings();
}

bool App::saveAnalysisSettings() {
    AnalysisSettings settings = analysis::withParameters(AnalysisSettings{}, analysis.parameters);
    settings.showThreshold = analysis.showThreshold;
    settings.showBand = analysis.showBand;
    return writeAnalysisSettings(analysisSettingsPath(), settings);
}

analysis::PlotAnalysis App::analyseShownPlot() const {
    return talmaro::analyseShownPlot(dataFile.plotPenetrations, display.penEnabled,
                                     dataFile.currentHeader.coneArea, analysis.parameters);
}

std::vector<ReportPage> App::analysisReportPages() const {
    return {analysisReportPage(dataFile, analyseShownPlot(), analysis.texts, texts)};
}

}  // namespace talmaro
