#pragma once
// Results > Field map (FIELD_MAP): the item in the main window's Results menu and the window
// it opens. The map is built from the loaded project (read whole from the project data file),
// the penetrations switched on in the legend and the analysis settings; sync() follows
// changes of any of them, and of the language, while the window is open.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "app/ProjectOnScreen.h"
#include "data/PenProject.h"
#include "view/FieldMap.h"

class QAction;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class AnalysisMenus;
class FieldMapWindow;
class MainWindow;

class FieldMapMenu : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run (see AnalysisMenus).
    FieldMapMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                 std::function<void(const std::function<void()>&)> run);

    // Opens the window on the loaded project; a project without any position is told in a
    // message instead.
    void showMap();
    // Follows the legend, the analysis settings, the loaded data and the language.
    void sync();

    QAction* action() const { return action_; }
    // The window while it is open.
    FieldMapWindow* window() const;
    // Tells the person something (a message box; tests replace it).
    std::function<void(const QString&)> tell;

private:
    // Reads the loaded project again when the data file changed, with what the person left
    // out of it (leftOut_); false when it cannot.
    bool readProject();
    // Builds the map and hands it to the window.
    void rebuild();
    // What the boundary of the measurement on screen is remembered by.
    std::string boundaryKey() const;
    // The boundary chosen in the window (empty: none), remembered for the measurement file.
    void chooseBoundary(const QString& path);
    // The boundary given to `map`, and the hectares worked out by the area job.
    void addBoundaryAndAreas(FieldMap& map, const MapRequest& request);

    App& app_;
    MainWindow& window_;
    const AnalysisMenus& analysisMenus_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
    QPointer<FieldMapWindow> mapWindow_;
    PenProject project_;
    std::string projectKey_;          // what the project was read from
    LeftOutOnScreen leftOut_;         // what the person left out of it
    std::string shownKey_;            // what the map on screen was built from
    int language_ = -1;
    bool boundaryJustChosen_ = false;  // a fault of the boundary is told once, when chosen
};

}  // namespace talmaro::ui
