/*
 * Opens the field map window and keeps it in step with the project, the settings and the language.
 * The menu item and the window's signals go through run_ to showMap, rebuild or chooseBoundary;
 * sync calls rebuild as well while the window is visible. rebuild reads the project, compares a
 * key of the map's inputs with shownKey_ and stops when they are equal, so frequent calls do not
 * draw the same map again. Otherwise it builds the map, adds boundary and areas, and hands the
 * result to the window.
 */
#include "ui/FieldMapMenu.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "data/ExclusionsFile.h"
#include "geo/GeoFunctions.h"
#include "jobs/AreaJob.h"
#include "ui/render/Translations.h"
#include "view/MenuBar.h"
#include "ui/AnalysisMenus.h"
#include "ui/FieldMapWindow.h"
#include "ui/GeoModule.h"
#include "jobs/MapJob.h"
#include "ui/MainWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/ShownProject.h"

namespace talmaro::ui {

FieldMapMenu::FieldMapMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                           std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), analysisMenus_(analysisMenus), run_(std::move(run)) {
    action_ = new QAction(this);
    action_->setObjectName("FIELD_MAP");
    QAction* results = window_.menuAction(menu::RESULTS);
    if (QMenu* menu = results != nullptr ? results->menu() : nullptr) {
        menu->addAction(action_);
        // The map needs loaded data.
        connect(menu, &QMenu::aboutToShow, this, [this] { action_->setEnabled(app_.plotOnScreen()); });
    }
    tell = [this](const QString& text) { QMessageBox::information(&window_, tr("Field map"), text); };
    connect(action_, &QAction::triggered, this, [this] { run_([this] { showMap(); }); });
    sync();
}

FieldMapWindow* FieldMapMenu::window() const { return mapWindow_.data(); }

bool FieldMapMenu::readProject() { return readShownProject(app_, project_, projectKey_, &leftOut_); }

// The projection of the GDAL module; none when the module cannot be loaded.
analysis::PositionProjector moduleProjector() {
    // The reason for a failed load is dropped here; showMap asks geoModule itself and tells it.
    QString error;
    const GeoFunctions* geo = geoModule(error);
    return geo != nullptr ? analysis::PositionProjector(geo->projectToUtm) : analysis::PositionProjector();
}

namespace {


// Part of the names in the saved settings: with another prefix, boundaries remembered earlier are
// no longer found.
constexpr const char* kBoundaryKeyPrefix = "map.boundary.";

}  // namespace

// For unsaved data the project number is part of the name, so project 3 of data file "d" is
// remembered under the hash of "d#3", apart from project 4. A measurement file that is moved or
// renamed gets another key and starts without a boundary.
std::string FieldMapMenu::boundaryKey() const {
    // The measurement file on screen; downloaded data not yet saved by its data file and project.
    const std::string file = !app_.penFiles.lastLoaded().empty()
                                 ? app_.penFiles.lastLoaded()
                                 : app_.dataFile.path() + "#" + std::to_string(app_.dataFile.currentProject);
    std::ostringstream key;
    key << kBoundaryKeyPrefix << std::hex << std::hash<std::string>()(file);
    return key.str();
}

void FieldMapMenu::chooseBoundary(const QString& path) {
    app_.settings.set(boundaryKey(), path.toStdString());
    app_.settings.save();
    boundaryJustChosen_ = !path.isEmpty();
    // Choosing the same path again leaves the key in rebuild unchanged; clearing it makes the file
    // be read again.
    shownKey_.clear();
    rebuild();
    boundaryJustChosen_ = false;
}

void FieldMapMenu::addBoundaryAndAreas(FieldMap& map, const MapRequest& request) {
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    const std::string path = app_.settings.value(boundaryKey());
    TranslatorJobTexts texts(analysisMenus_.translator());
    const auto optionsWith = [](const std::string& boundary) {
        jobs::JobOptions options;
        if (!boundary.empty()) options.set("--boundary", boundary);
        return options;
    };
    jobs::JobOptions options = optionsWith(path);
    jobs::GeoAccess access;
    access.project = request.project;
    if (geo != nullptr) access.readBoundary = geo->readBoundary;
    if (!path.empty() && geo != nullptr) {
        analysis::BoundaryFault fault = analysis::BoundaryFault::none;
        std::string reason;
        analysis::FieldBoundary boundary = geo->readBoundary(path, "", map.epsg, fault, reason);
        if (fault == analysis::BoundaryFault::none)
            fault = applyBoundary(map, std::move(boundary), jobs::boundaryName(path));
        if (fault != analysis::BoundaryFault::none) {
            // The map without it, and the person told why when the file was just chosen.
            if (boundaryJustChosen_)
                tell(QString::fromStdString(jobs::boundaryFaultText(texts, fault, {path, ""}, reason, map.epsg)));
            // The bad boundary is forgotten, so later rebuilds do not try it again, and the areas
            // below are worked out without it.
            app_.settings.set(boundaryKey(), "");
            app_.settings.save();
            options = optionsWith("");
        }
    }
    jobs::JobProgress progress;
    jobs::JobContext context{texts, app_.texts, request.parameters, progress};
    FieldAreas areas;
    const jobs::JobResult result = jobs::areaOfProject(project_, options, context, access, &areas);
    // What the map leaves out, then why there are no areas.
    QString note = leftOutText(leftOut_);
    // A failed area job does not stop the map: the window gets no rows, and the messages go into
    // the note. With nothing left out and one message "X", the note is "\nX " and is trimmed to
    // "X".
    if (!result.ok()) {
        areas.rows.clear();
        note += "\n";
        for (const std::string& message : result.messages) note += QString::fromStdString(message) + " ";
    }
    mapWindow_->setAreas(areas, note.trimmed());
}

void FieldMapMenu::showMap() {
    if (!app_.plotOnScreen()) return;
    if (!readProject()) {
        tell(tr("The measured data could not be read."));
        return;
    }
    QString moduleError;
    if (geoModule(moduleError) == nullptr) {
        tell(tr("The map needs the GDAL module of the program, which could not be loaded:") + "\n" + moduleError);
        return;
    }
    MapRequest request;
    request.parameters = app_.analysis.parameters;
    request.project = moduleProjector();
    // The map job's word when there is no map to draw.
    FieldMap probe;
    // A trial run whose map is thrown away, so that no window opens when there is nothing to draw.
    // Quantity and layer keep their defaults, as there may be no window yet to ask. A failing job
    // has to give at least one message, since front() is read below.
    const jobs::JobResult built = jobs::buildMapJob(project_, request, QtJobTexts(), probe);
    if (!built.ok()) {
        tell(QString::fromStdString(built.messages.front()));
        return;
    }
    if (!mapWindow_) {
        mapWindow_ = new FieldMapWindow(&window_);
        // Closing deletes the window and the QPointer turns null, so the next showMap creates and
        // connects a new one.
        mapWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(mapWindow_, &FieldMapWindow::requestChanged, this, [this] { run_([this] { rebuild(); }); });
        connect(mapWindow_, &FieldMapWindow::plotClicked, this, [this](int plot) {
            run_([this, plot] { app_.display.choosePlot(plot); });
            // The plot is shown in the main window: bring it before the map.
            window_.raise();
            window_.activateWindow();
        });
        connect(mapWindow_, &FieldMapWindow::boundaryChanged, this,
                [this](const QString& path) { run_([this, path] { chooseBoundary(path); }); });
    }
    // A new window is empty even if its inputs equal those of the last one; without this, rebuild
    // would find the same key and leave it so.
    shownKey_.clear();
    rebuild();
    // Only a window not yet visible is fitted; an open one keeps the size and place it was given.
    if (!mapWindow_->isVisible()) mapWindow_->fitIntoScreen();
    mapWindow_->show();
    mapWindow_->raise();
    mapWindow_->activateWindow();
}

void FieldMapMenu::rebuild() {
    if (!mapWindow_ || !app_.plotOnScreen() || !readProject()) return;
    MapRequest request;
    request.parameters = app_.analysis.parameters;
    request.project = moduleProjector();
    // Set before the quantity and layer index are read, so that the window answers with the
    // current layers in place.
    mapWindow_->setLayers(request.parameters.layers);
    request.quantity = mapWindow_->quantity();
    request.layer = mapWindow_->layerIndex();
    std::ostringstream key;
    // Whatever changes the picture has to be in this key; an input left out would leave the old
    // map standing when it changes. The '|' keeps neighbours apart: without it, 1 followed by 12
    // would read the same as 11 followed by 2.
    key << projectKey_ << '|' << static_cast<int>(request.quantity) << '|' << request.layer << '|'
        << analysis::formatLayerList(request.parameters.layers) << '|' << request.parameters.threshold << '|'
        << static_cast<int>(request.parameters.thresholdUnit) << '|' << static_cast<int>(request.parameters.unit)
        << '|' << request.parameters.classDepth << '|' << app_.preferences.language << '|'
        << app_.settings.value(boundaryKey()) << '|';
    key << formatExclusions(project_.exclusions);
    if (key.str() == shownKey_) return;
    shownKey_ = key.str();
    FieldMap map = buildFieldMap(project_, request);
    // Comes before setMap, because it puts the boundary into the map that the window is given.
    addBoundaryAndAreas(map, request);
    mapWindow_->setMap(map, fieldMapTexts(analysisMenus_.translator()));
}

void FieldMapMenu::sync() {
    // language_ starts at -1, so the call in the constructor gives the item its first text.
    if (language_ != app_.preferences.language) {
        language_ = app_.preferences.language;
        action_->setText(tr("Field map..."));
    }
    if (mapWindow_ && mapWindow_->isVisible()) {
        if (app_.plotOnScreen())
            rebuild();
        else
            mapWindow_->close();  // the data it showed are gone
    }
}

}  // namespace talmaro::ui
