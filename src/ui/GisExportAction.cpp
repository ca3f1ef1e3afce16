/*
 * Exports the project on screen as GIS layers in a format chosen in the save dialog. The action
 * calls exportLoadedFile() through run_; this settles path and format, tries exportTo() without
 * overwriting, and repeats it with overwriting once the person agrees. exportTo() reads the
 * project from the screen on each call and hands it to the export job, while resultText() turns
 * the outcome into the lines of the message box.
 */
#include "ui/GisExportAction.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <memory>

#include "app/App.h"
#include "common/FixedText.h"
#include "geo/GeoFunctions.h"
#include "jobs/GisJob.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/ShownProject.h"

namespace talmaro::ui {

namespace {

struct FormatChoice {
    GisFormat format;
    const char* label;      // the format's own name: not translated
    const char* extension;  // with the dot
};

// The first entry is the default: its filter is preselected, and it is used when the returned
// filter matches none. The suggested file name spells out the same extension and must change with
// it.
constexpr FormatChoice kChoices[] = {
    {GisFormat::geoPackage, "GeoPackage", ".gpkg"}, {GisFormat::geoJson, "GeoJSON", ".geojson"},
    {GisFormat::kml, "KML", ".kml"},                 {GisFormat::shapefile, "ESRI Shapefile", ".shp"},
    {GisFormat::csv, "CSV", ".csv"},
};

// Gives, for example, "GeoPackage (*.gpkg)". The same string later identifies the chosen format,
// so the texts must differ from one another.
QString filterOf(const FormatChoice& choice) {
    return QString("%1 (*%2)").arg(QString::fromLatin1(choice.label), QString::fromLatin1(choice.extension));
}

}  // namespace

GisExportAction::GisExportAction(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), run_(std::move(run)) {
    action_ = new QAction(this);
    action_->setObjectName("EXPORT_GIS");
    // Gives the action its label and state even if there is no export menu; with one, both are
    // refreshed whenever it opens.
    follow();
    if (QMenu* menu = window_.exportMenu()) {
        menu->addAction(action_);
        connect(menu, &QMenu::aboutToShow, this, &GisExportAction::follow);
    }
    connect(action_, &QAction::triggered, this, [this] { run_([this] { exportLoadedFile(); }); });
}

// The label in the chosen language, and the item only while a project is on screen.
void GisExportAction::follow() {
    action_->setText(tr("GIS..."));
    action_->setEnabled(app_.plotOnScreen());
}

std::string GisExportAction::sourceName() const {
    if (!app_.penFiles.lastLoaded().empty()) return QFileInfo(QString::fromStdString(app_.penFiles.lastLoaded())).fileName().toStdString();
    // The header name is converted from Latin-1 and stripped of trailing spaces and NULs: "NORTH"
    // padded with blanks becomes "NORTH", and a name of padding alone becomes "logger".
    std::string name = latin1ToUtf8(app_.dataFile.currentHeader.projectName);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return name.empty() ? std::string("logger") : name;
}

void GisExportAction::exportLoadedFile() {
    // Checked again because the action's state is refreshed only when the export menu opens and
    // may be out of date.
    if (!app_.plotOnScreen()) return;
    // Beside the file on screen; downloaded data go to the results folder.
    const QFileInfo loaded(app_.penFiles.lastLoaded().empty()
                               ? QDir(QString::fromStdString(app_.paths.resultsDir))
                                     .filePath(QString::fromStdString(sourceName()) + ".pen")
                               : QString::fromStdString(app_.penFiles.lastLoaded()));
    QStringList filters;
    for (const FormatChoice& choice : kChoices) filters << filterOf(choice);
    QString chosenFilter = filters.first();
    // The export asks itself, since a Shapefile is a set of files that the dialog does not see.
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export GIS layers"),
                                                loaded.dir().filePath(loaded.completeBaseName() + ".gpkg"),
                                                filters.join(";;"), &chosenFilter,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return;
    const FormatChoice* choice = &kChoices[0];
    for (const FormatChoice& c : kChoices)
        if (filterOf(c) == chosenFilter) choice = &c;
    // The chosen format decides the extension, in any letter case. "north.GPKG" stays as it is for
    // GeoPackage, while "north.gpkg" under the KML filter becomes "north.gpkg.kml".
    if (!path.endsWith(QString::fromLatin1(choice->extension), Qt::CaseInsensitive))
        path += QString::fromLatin1(choice->extension);

    LeftOutOnScreen leftOut;
    // Overwriting is refused at first, so an existing target comes back as the fault "exists" and
    // nothing is replaced before the question below.
    GisExportResult result = exportTo(path, choice->format, false, &leftOut);
    if (result.fault == GisFault::exists) {
        const auto answer = QMessageBox::question(
            &window_, tr("Export GIS layers"),
            tr("%1 exists already. Replace it?").arg(QDir::toNativeSeparators(path)));
        if (answer != QMessageBox::Yes) return;
        // A complete second export that reads the project again, so result and leftOut both
        // describe this run.
        result = exportTo(path, choice->format, true, &leftOut);
    }
    if (result.ok())
        QMessageBox::information(&window_, tr("Export GIS layers"),
                                 resultText(result, choice->format, path) + "\n" + leftOutText(leftOut));
    else
        QMessageBox::warning(&window_, tr("Export GIS layers"), resultText(result, choice->format, path));
}

GisExportResult GisExportAction::exportTo(const QString& path, GisFormat format, bool overwrite,
                                          LeftOutOnScreen* leftOut) const {
    // What is on screen, downloaded data not yet saved included, less what the person left out.
    auto project = std::make_unique<PenProject>();
    LeftOutOnScreen left;
    if (!readShownProject(app_, *project, &left)) {
        // A project that cannot be read is reported as openFailed, and the caller's leftOut stays
        // untouched.
        GisExportResult result;
        result.fault = GisFault::openFailed;
        return result;
    }
    GisExportRequest request;
    // The name is encoded the way Qt passes file names to the system. resultText() encodes it
    // alike, so the message speaks of the same target.
    request.target = QFile::encodeName(path).toStdString();
    request.format = format;
    request.overwrite = overwrite;
    if (leftOut != nullptr) *leftOut = left;
    const jobs::AnalysisChoice analysis;
    const QtJobTexts texts;
    jobs::JobProgress progress;
    jobs::JobContext context{texts, app_.texts, app_.analysis.parameters, progress};
    // Loads the module only when the job asks for it, and passes the reason on as the job's
    // failure text.
    context.geo = [](std::string& failure) {
        QString moduleError;
        const GeoFunctions* geo = geoModule(moduleError);
        failure = moduleError.toStdString();
        return geo;
    };
    // The job gets a bare pointer; the project stays owned here and lives until the call has
    // returned.
    return jobs::exportGisSources({{sourceName(), project.get()}}, request, analysis, context);
}

QString GisExportAction::resultText(const GisExportResult& result, GisFormat format, const QString& path) {
    // The request is rebuilt with just the target and the format, so the text can be made without
    // keeping the one exportTo() used.
    GisExportRequest request;
    request.target = QFile::encodeName(path).toStdString();
    request.format = format;
    const jobs::JobResult told = jobs::gisJobResult(result, request, QtJobTexts());
    QStringList lines;
    for (const std::string& line : told.messages) lines << QString::fromStdString(line);
    return lines.join("\n");
}

}  // namespace talmaro::ui
