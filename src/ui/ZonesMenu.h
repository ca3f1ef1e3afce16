#pragma once
// Results > Zones: the item in the main window's Results menu and the ZONES window it opens.
// The zones are formed from the loaded project (read whole from the project data file), less
// what the person left out (the exclusions file, the legend's switches), with the analysis
// settings, by the zones job
// (jobs/ZonesJob.h), which also writes them when the person saves.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "app/ProjectOnScreen.h"
#include "data/PenProject.h"
#include "jobs/ZonesJob.h"

class QAction;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class AnalysisMenus;
class MainWindow;
class ZonesWindow;

class ZonesMenu : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run (see AnalysisMenus).
    ZonesMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
              std::function<void(const std::function<void()>&)> run);

    // Opens the window on the loaded project; what stands in the way is told instead.
    void showZones();
    // Writes the zones of the k shown into `path` (GeoPackage, Shapefile, GeoJSON or CSV).
    void saveZones(const QString& path);
    // Follows the language, and closes the window when the data it showed are gone.
    void sync();

    QAction* action() const { return action_; }
    ZonesWindow* window() const;
    // Tells the person something (a message box; tests replace it).
    std::function<void(const QString&)> tell;

private:
    bool readProject();
    void showK(int k);

    App& app_;
    MainWindow& window_;
    const AnalysisMenus& analysisMenus_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
    QPointer<ZonesWindow> zonesWindow_;
    PenProject project_;
    std::string projectKey_;
    LeftOutOnScreen leftOut_;  // what the person left out of project_
    jobs::ZoneStudy study_;
    analysis::PositionProjector projectToUtm_;  // the GDAL module's
    int language_ = -1;
};

}  // namespace talmaro::ui
