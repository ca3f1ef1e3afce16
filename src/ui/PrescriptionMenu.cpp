/*
 * Adds the tillage prescription to the results menu, keeps its window in step with the project on
 * screen and saves the plan for a terminal. showPrescription opens the window, and rebuild reads
 * the project, plans with the window's choice and hands the outcome back to it. sync compares
 * dataKey with the key of the last plan and rebuilds only when they differ. Saving asks for the
 * target first and then writes the outcome the window holds, without planning again. project_,
 * projectKey_ and leftOut_ are filled by readProject, which must run before anything uses them.
 */
#include "ui/PrescriptionMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <filesystem>

#include "app/App.h"
#include "data/ExclusionsFile.h"
#include "data/FieldValues.h"
#include "settings/AnalysisSettings.h"
#include "geo/GeoFunctions.h"
#include "jobs/PrescriptionJob.h"
#include "ui/AnalysisMenus.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"
#include "ui/PrescriptionWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/ShownProject.h"
#include "ui/isoxml/TaskDataWriter.h"
#include "view/MenuBar.h"

namespace talmaro::ui {

namespace {

// The job's words (context talmaro-cli) with its "%1" filled in.
QString jobText(const char* source, int number) {
    // Names the context itself, since tr() would look in the context of a class and not find the
    // job's words.
    return QCoreApplication::translate("talmaro-cli", source).arg(number);
}

QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join('\n');
}

// The dot is part of the result. isoxml gets an empty string because its target is a folder, not a
// single file.
const char* extensionOf(PrescriptionFormat format) {
    switch (format) {
        case PrescriptionFormat::shapefile: return ".shp";
        case PrescriptionFormat::geoPackage: return ".gpkg";
        case PrescriptionFormat::geoJson: return ".geojson";
        case PrescriptionFormat::isoxml: break;
    }
    return "";
}

// A name for the file that terminals read: the project's name in letters, digits, "_" and
// "-", at most 8 characters (many terminals read 8.3 names), "rx" without one.
QString terminalName(const std::string& projectName) {
    QString name;
    // isLetterOrNumber() alone would let letters such as "ü" through, hence the limit of 128. A
    // name value of "Süd-Feld 12" loses the "ü" and the space, becomes "Sd-Feld12" and is cut to
    // "Sd-Feld1".
    for (const QChar c : QString::fromLatin1(nameValue(projectName).c_str()))
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == '_' || c == '-')) name += c;
    name.truncate(kTerminalNameLength);
    return name.isEmpty() ? QStringLiteral("rx") : name;
}

}  // namespace

PrescriptionMenu::PrescriptionMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                                   std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), analysisMenus_(analysisMenus), run_(std::move(run)) {
    action_ = new QAction(this);
    action_->setObjectName("PRESCRIPTION_ITEM");
    QAction* results = window_.menuAction(menu::RESULTS);
    // Without a results menu the action still exists but appears in no menu. Otherwise it is
    // enabled or disabled each time the menu opens, so no other code has to track whether a plot
    // is on screen.
    if (QMenu* menu = results != nullptr ? results->menu() : nullptr) {
        menu->addAction(action_);
        connect(menu, &QMenu::aboutToShow, this, [this] { action_->setEnabled(app_.plotOnScreen()); });
    }
    tell = [this](const QString& text) {
        // The owner is looked up at each call because the prescription window comes and goes;
        // without it the main window takes the message.
        QWidget* owner = prescriptionWindow_ ? static_cast<QWidget*>(prescriptionWindow_.data()) : &window_;
        QMessageBox::information(owner, tr("Tillage prescription"), text);
        owner->activateWindow();
    };
    askTarget = [this](PrescriptionFormat format) {
        QWidget* owner = prescriptionWindow_.data();
        if (format == PrescriptionFormat::isoxml)
            return QFileDialog::getExistingDirectory(owner, tr("Folder for the task data (TASKDATA)"),
                                                     QDir::homePath());
        const QString extension = QString::fromLatin1(extensionOf(format));
        const QString suggested = QDir::home().filePath(terminalName(project_.header.projectName) + extension);
        const QString filter = format == PrescriptionFormat::shapefile ? tr("Shapefile (*.shp)")
                               : format == PrescriptionFormat::geoPackage ? tr("GeoPackage (*.gpkg)")
                                                                           : tr("GeoJSON (*.geojson)");
        return QFileDialog::getSaveFileName(owner, tr("Save for the terminal"), suggested, filter);
    };
    askReplace = [this](const QString& folder) {
        return QMessageBox::question(prescriptionWindow_.data(), tr("Tillage prescription"),
                                     tr("%1 is there already. Replace it?").arg(folder)) == QMessageBox::Yes;
    };
    connect(action_, &QAction::triggered, this, [this] { run_([this] { showPrescription(); }); });
    sync();
}

PrescriptionWindow* PrescriptionMenu::window() const { return prescriptionWindow_.data(); }

bool PrescriptionMenu::readProject() { return readShownProject(app_, project_, projectKey_, &leftOut_); }

// Tells the person why nothing opens, whereas rebuild returns silently in the same cases. The
// project and the GDAL module are checked before the window is made, so a failure leaves no empty
// window behind.
void PrescriptionMenu::showPrescription() {
    if (!app_.plotOnScreen()) return;
    if (!readProject()) {
        tell(tr("The measured data could not be read."));
        return;
    }
    QString moduleError;
    if (geoModule(moduleError) == nullptr) {
        tell(tr("The prescription needs the GDAL module of the program, which could not be loaded:") + "\n" +
             moduleError);
        return;
    }
    if (!prescriptionWindow_) {
        prescriptionWindow_ = new PrescriptionWindow(&window_);
        // Closing deletes the window, so the next call makes a new one and connects it afresh;
        // prescriptionWindow_ is therefore tested before each use.
        prescriptionWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(prescriptionWindow_, &PrescriptionWindow::requestChanged, this, [this] { run_([this] { rebuild(); }); });
        connect(prescriptionWindow_, &PrescriptionWindow::saveRequested, this, [this] { saveAsked(); });
        // Closed, the window hands the keys back to the main window.
        // The main window is captured itself, not through this menu: when the program ends,
        // the menu is gone before the main window deletes this window.
        QWidget* main = &window_;
        connect(prescriptionWindow_, &QObject::destroyed, main, [main] {
            // A main window that is hidden, as at the end of the program, must not be brought to
            // the front.
            if (!main->isVisible()) return;
            main->raise();
            main->activateWindow();
        });
        prescriptionWindow_->setMapTexts(prescriptionMapTexts(analysisMenus_.translator()));
        prescriptionWindow_->fitIntoScreen();
    }
    // Runs before show() so that a new window appears with its plan, and also refreshes one that
    // was already open.
    rebuild();
    prescriptionWindow_->show();
    prescriptionWindow_->raise();
    prescriptionWindow_->activateWindow();
}

// Joins into one string the data and settings that a plan rests on, so that comparing two strings
// tells whether it is out of date. projectKey_ must be fresh from readProject. The choice made in
// the window is not part of it, as requestChanged calls rebuild directly.
std::string PrescriptionMenu::dataKey() const {
    const analysis::AnalysisParameters& parameters = app_.analysis.parameters;
    std::string key = projectKey_ + '|' + formatAnalysisSettings(withParameters({}, parameters)) + '|' +
                      std::to_string(parameters.excludeFlags) + '|' + (parameters.useExclusions ? "1" : "0") + '|';
    // What the person leaves out: the legend's switches and the exclusions file.
    for (const PlotDisplay::SwitchedOff& off : app_.display.switchedOffPenetrations())
        key += std::to_string(off.plot) + '.' + std::to_string(off.penetration) + ',';
    // The file's exclusions go into the key, not its name or time, so an edit to them counts even
    // when the project stays the same. Without a pen file this part is left out.
    const std::string penFile = app_.penFiles.fileOfProject(app_.dataFile.currentProject);
    if (!penFile.empty()) key += '|' + formatExclusions(readExclusions(exclusionsPath(penFile)).exclusions);
    return key;
}

// Plans again with the data and the choice of this moment. It is called for a changed choice, for
// changed data and on opening, so it checks for itself that window, plot and project are there.
void PrescriptionMenu::rebuild() {
    if (!prescriptionWindow_ || !app_.plotOnScreen() || !readProject()) return;
    // Stored before the plan is tried, so that sync does not repeat a plan that failed until the
    // data or settings change.
    shownKey_ = dataKey();
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    if (geo == nullptr) return;
    const jobs::PrescriptionChoice choice = prescriptionWindow_->choice();
    if (analysis::checkTillageRules(choice.rules) != analysis::TillageRulesFault::none) {
        // The empty outcome replaces the plan shown before, which no longer fits the rules chosen.
        prescriptionWindow_->setOutcome({}, tr("The shallowest working depth is deeper than the deepest: there is "
                                               "nothing to plan."), QString());
        return;
    }
    // What the person left out (the exclusions file, the legend's switches) as the project's exclusions.
    const std::vector<TillageSource> sources = {{nameValue(project_.header.projectName), &project_, project_.exclusions}};
    const jobs::PrescriptionOutcome outcome = jobs::planPrescription(sources, {}, app_.analysis.parameters, choice, *geo);
    QString problem;
    // Two faults get words of their own that name another choice in this window as the way out;
    // the others use the text shared with the job.
    switch (outcome.fault) {
        case jobs::PrescriptionFault::none: break;
        case jobs::PrescriptionFault::noZones:
            problem = tr("The penetrations make no management zones (too few, or none that varies): choose grid "
                         "cells.");
            break;
        case jobs::PrescriptionFault::noArea:
            problem = tr("The penetrations span no area (fewer than three places, or all on a line): choose a "
                         "field boundary.");
            break;
        default:
            problem = QString::fromStdString(jobs::prescriptionFaultText(QtJobTexts(), outcome, choice));
            break;
    }
    // The notes go to the window with or without a problem, since penetrations left out may
    // explain why no plan came about. The two counts appear only above zero.
    QStringList notes{leftOutText(leftOut_)};
    if (outcome.excluded > 0)
        notes << jobText(QT_TRANSLATE_NOOP("talmaro-cli", "Left out by the exclusions or the quality flags: %1."),
                         outcome.excluded);
    if (outcome.plan.withoutPosition > 0)
        notes << jobText(QT_TRANSLATE_NOOP("talmaro-cli", "Left out for want of a position: %1."),
                         outcome.plan.withoutPosition);
    prescriptionWindow_->setOutcome(outcome, problem, notes.join('\n'));
}

// Asks all questions first and gives only the writing to run_. An empty path means that the person
// cancelled.
void PrescriptionMenu::saveAsked() {
    if (!prescriptionWindow_) return;
    const PrescriptionFormat format = prescriptionWindow_->format();
    QString path = askTarget(format);
    // The dialog runs its own event loop, in which the window may have been closed and deleted, so
    // it is tested again.
    if (prescriptionWindow_) prescriptionWindow_->activateWindow();
    if (path.isEmpty()) return;
    if (format == PrescriptionFormat::isoxml) {
        // The person picks a parent folder; the question is about the task data folder derived
        // from it, and a no ends the saving with nothing written.
        const QString folder = QString::fromStdString(taskDataFolder(path.toStdString()));
        if (QFileInfo::exists(folder) && !askReplace(folder)) return;
    } else if (QFileInfo(path).suffix().isEmpty()) {
        path += QString::fromLatin1(extensionOf(format));
    }
    run_([this, path, format] { save(path, format); });
}

// Writes the outcome held by the window, so the file matches what the person sees. The job's
// messages are shown on success and on failure alike; the result says which it was.
bool PrescriptionMenu::save(const QString& path, PrescriptionFormat format) {
    if (!prescriptionWindow_) return false;
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    if (geo == nullptr) {
        tell(tr("The prescription needs the GDAL module of the program, which could not be loaded:") + "\n" +
             moduleError);
        return false;
    }
    // The file dialog, or the question about the task data folder, has asked already.
    const PrescriptionFileRequest file{path.toStdString(), format, true};
    const jobs::TaskDataNames names = jobs::taskDataNames(project_, terminalName(project_.header.projectName).toStdString());
    const jobs::JobResult result =
        jobs::savePrescription(prescriptionWindow_->outcome(), file, names, *geo, &writeTaskData, QtJobTexts());
    tell(joined(result.messages));
    return result.ok();
}

// Brings the menu text and the window up to date with the program's state; it is cheap to call
// when nothing has changed and no window is open.
void PrescriptionMenu::sync() {
    if (language_ != app_.preferences.language) {
        language_ = app_.preferences.language;
        action_->setText(tr("Prescription..."));
        // An open window has to be translated in place, as its texts were set when it was made.
        if (prescriptionWindow_) {
            prescriptionWindow_->setMapTexts(prescriptionMapTexts(analysisMenus_.translator()));
            prescriptionWindow_->retranslate();
        }
    }
    if (!prescriptionWindow_ || !prescriptionWindow_->isVisible()) return;
    if (!app_.plotOnScreen()) {
        prescriptionWindow_->close();  // the data it showed are gone
        return;
    }
    // Another project, other analysis settings or other penetrations switched off in the
    // legend: the plan is made again.
    if (readProject() && dataKey() != shownKey_) rebuild();
}

}  // namespace talmaro::ui
