/*
 * Finds zones in the project on screen, shows them in a window and saves them on request.
 * showZones() reads the project, loads the GDAL module, studies the data and tries a map before it
 * touches the window, so a failure at any step ends in a message. The study and the projection
 * function stay in members, from which showK() draws another number of zones without reading
 * again. saveZones() instead reads the project afresh and runs the whole job. sync() brings the
 * menu text and the window in line with the program's state.
 */
#include "ui/ZonesMenu.h"
#include "ui/ShownProject.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "data/FieldValues.h"
#include "data/ProjectInMemory.h"
#include "ui/QtJobTexts.h"
#include "ui/render/Translations.h"
#include "ui/AnalysisMenus.h"
#include "geo/GeoFunctions.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"
#include "ui/ZonesWindow.h"
#include "view/MenuBar.h"

namespace talmaro::ui {

namespace {


QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join('\n');
}

}  // namespace

ZonesMenu::ZonesMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                     std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), analysisMenus_(analysisMenus), run_(std::move(run)) {
    action_ = new QAction(this);
    action_->setObjectName("ZONES_ITEM");
    QAction* results = window_.menuAction(menu::RESULTS);
    if (QMenu* menu = results != nullptr ? results->menu() : nullptr) {
        menu->addAction(action_);
        // Whether there is a plot is asked each time the menu opens, so the item needs no update
        // when the plot changes.
        connect(menu, &QMenu::aboutToShow, this, [this] { action_->setEnabled(app_.plotOnScreen()); });
    }
    tell = [this](const QString& text) { QMessageBox::information(&window_, tr("Zones"), text); };
    connect(action_, &QAction::triggered, this, [this] { run_([this] { showZones(); }); });
    sync();
}

ZonesWindow* ZonesMenu::window() const { return zonesWindow_.data(); }

// Refills project_, projectKey_ and leftOut_ together, so the left-out note belongs to the data
// last read.
bool ZonesMenu::readProject() { return readShownProject(app_, project_, projectKey_, &leftOut_); }

void ZonesMenu::showZones() {
    if (!app_.plotOnScreen()) return;
    if (!readProject()) {
        tell(tr("The measured data could not be read."));
        return;
    }
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    if (geo == nullptr) {
        tell(tr("The zones need the GDAL module of the program, which could not be loaded:") + "\n" + moduleError);
        return;
    }
    // Kept for showK(), which maps again without asking for the module.
    projectToUtm_ = geo->projectToUtm;
    const jobs::ZoneSource source{nameValue(project_.header.projectName), &project_, project_.exclusions};
    study_ = jobs::studyZones({source}, app_.analysis.parameters, std::nullopt, {});
    const analysis::ZoneAnalysis& zones = study_.zones;
    if (zones.problem == analysis::ZoneProblem::tooFew) {
        tell(countedTr("talmaro::ui::ZonesMenu",
                       {"%n penetration is too few for zones: 2 zones need at least 6.",
                        QT_TRANSLATE_N_NOOP("talmaro::ui::ZonesMenu",
                                            "%n penetrations are too few for zones: 2 zones need at least 6.")},
                       static_cast<long>(zones.variables.members.size())));
        return;
    }
    if (zones.problem == analysis::ZoneProblem::noVariable) {
        tell(tr("Every variable is the same in every penetration: there are no zones to find."));
        return;
    }
    // The map for the suggested number of zones serves twice: it shows whether the positions span
    // an area, and it is the first map the window displays.
    const jobs::ZoneMap probe = jobs::mapZones(study_, zones.suggestedK, jobs::kDefaultZoneCell, jobs::kDefaultMinZoneHa, projectToUtm_);
    if (probe.problem != jobs::ZoneMapProblem::none) {
        tell(tr("The penetrations with a position do not span an area: there is no field to divide into zones."));
        return;
    }
    // An open window is reused, so its signals are connected once and a change of k or a save is
    // not handled twice. WA_DeleteOnClose destroys it on closing, hence the test of zonesWindow_
    // before use.
    if (!zonesWindow_) {
        zonesWindow_ = new ZonesWindow(&window_);
        zonesWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(zonesWindow_, &ZonesWindow::kChanged, this, [this](int k) { run_([this, k] { showK(k); }); });
        connect(zonesWindow_, &ZonesWindow::saveRequested, this,
                [this](const QString& path) { run_([this, path] { saveZones(path); }); });
    }
    zonesWindow_->setLeftOutNote(leftOutText(leftOut_));
    zonesWindow_->setStudy(study_, zones.suggestedK, probe);
    zonesWindow_->show();
    zonesWindow_->raise();
    zonesWindow_->activateWindow();
}

// A k for which the study holds no partition is ignored. Cell size and smallest zone are those of
// showZones(), so the maps differ by k alone.
void ZonesMenu::showK(int k) {
    if (!zonesWindow_ || study_.zones.partition(k) == nullptr) return;
    zonesWindow_->setStudy(study_, k, jobs::mapZones(study_, k, jobs::kDefaultZoneCell, jobs::kDefaultMinZoneHa, projectToUtm_));
}

void ZonesMenu::saveZones(const QString& path) {
    if (!zonesWindow_ || !app_.plotOnScreen() || !readProject()) return;
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    if (geo == nullptr) {
        tell(tr("Saving the zones needs the GDAL module of the program, which could not be loaded:") + "\n" + moduleError);
        return;
    }
    jobs::JobOptions options({path.toStdString()}, {});
    // The job works from the source, not from study_, so the number of zones on show has to be
    // passed on as an option.
    options.set("--zones", std::to_string(zonesWindow_->chosenK()));
    options.set("--overwrite");  // the file dialog asked already
    TranslatorJobTexts texts(analysisMenus_.translator());
    jobs::JobProgress progress;
    jobs::JobContext context{texts, app_.texts, app_.analysis.parameters, progress};
    const jobs::ZoneSource source{nameValue(project_.header.projectName), &project_, project_.exclusions};
    // The callback returns the module loaded above, so the job does not have to load it itself.
    const jobs::JobResult result = jobs::zonesOfSources({source}, options, context, [geo] { return geo; });
    tell(joined(result.messages));
}

void ZonesMenu::sync() {
    if (language_ != app_.preferences.language) {
        language_ = app_.preferences.language;
        action_->setText(tr("Zones..."));
    }
    // The zones describe the plot, so the window goes when the plot does; closing it also deletes
    // it.
    if (zonesWindow_ && zonesWindow_->isVisible() && !app_.plotOnScreen()) zonesWindow_->close();
}

}  // namespace talmaro::ui
