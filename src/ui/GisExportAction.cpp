#include "ui/GisExportAction.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <fstream>
#include <memory>

#include "app/App.h"
#include "data/PenFile.h"
#include "geo/GeoFunctions.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"

namespace talmaro::ui {

namespace {

struct FormatChoice {
    GisFormat format;
    const char* label;      // the format's own name: not translated
    const char* extension;  // with the dot
};

constexpr FormatChoice kChoices[] = {
    {GisFormat::geoPackage, "GeoPackage", ".gpkg"}, {GisFormat::geoJson, "GeoJSON", ".geojson"},
    {GisFormat::kml, "KML", ".kml"},                 {GisFormat::shapefile, "ESRI Shapefile", ".shp"},
    {GisFormat::csv, "CSV", ".csv"},
};

QString filterOf(const FormatChoice& choice) {
    return QString("%1 (*%2)").arg(QString::fromLatin1(choice.label), QString::fromLatin1(choice.extension));
}

}  // namespace

GisExportAction::GisExportAction(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), run_(std::move(run)) {
    action_ = new QAction(this);
    action_->setObjectName("EXPORT_GIS");
    follow();
    if (QMenu* menu = window_.exportMenu()) {
        menu->addAction(action_);
        connect(menu, &QMenu::aboutToShow, this, &GisExportAction::follow);
    }
    connect(action_, &QAction::triggered, this, [this] { run_([this] { exportLoadedFile(); }); });
}

// The label in the chosen language, and the item only while a loaded file is on screen.
void GisExportAction::follow() {
    action_->setText(tr("GIS..."));
    action_->setEnabled(app_.plotOnScreen() && !app_.penFiles.lastLoaded().empty());
}

void GisExportAction::exportLoadedFile() {
    if (app_.penFiles.lastLoaded().empty()) return;
    const QFileInfo loaded(QString::fromStdString(app_.penFiles.lastLoaded()));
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
    if (!path.endsWith(QString::fromLatin1(choice->extension), Qt::CaseInsensitive))
        path += QString::fromLatin1(choice->extension);

    GisExportResult result = exportTo(path, choice->format, false);
    if (result.fault == GisFault::exists) {
        const auto answer = QMessageBox::question(
            &window_, tr("Export GIS layers"),
            tr("%1 exists already. Replace it?").arg(QDir::toNativeSeparators(path)));
        if (answer != QMessageBox::Yes) return;
        result = exportTo(path, choice->format, true);
    }
    if (result.ok())
        QMessageBox::information(&window_, tr("Export GIS layers"), resultText(result, choice->format, path));
    else
        QMessageBox::warning(&window_, tr("Export GIS layers"), resultText(result, choice->format, path));
}

GisExportResult GisExportAction::exportTo(const QString& path, GisFormat format, bool overwrite) const {
    GisExportResult result;
    auto project = std::make_unique<PenProject>();
    std::ifstream in(app_.penFiles.lastLoaded(), std::ios::binary);
    if (!in || readPenProject(in, *project) != kPenReadOk) {
        result.fault = GisFault::openFailed;
        return result;
    }
    // The legend's switches hold from plot to plot.
    const std::vector<int> off = app_.display.switchedOffPenetrations(project->pensPerPlot);
    GisExportRequest request;
    request.target = QFile::encodeName(path).toStdString();
    request.format = format;
    request.overwrite = overwrite;
    const QFileInfo loaded(QString::fromStdString(app_.penFiles.lastLoaded()));
    const std::vector<GisSource> sources = {{loaded.fileName().toStdString(), project.get()}};
    QString moduleError;
    const GeoFunctions* geo = geoModule(moduleError);
    if (geo == nullptr) {
        result.fault = GisFault::noDriver;
        result.gdalMessage = moduleError.toStdString();
        return result;
    }
    return geo->exportGis(sources, off, app_.analysis.parameters, request);
}

QString GisExportAction::resultText(const GisExportResult& result, GisFormat format, const QString& path) {
    const QString where = QDir::toNativeSeparators(path);
    QString text;
    switch (result.fault) {
        case GisFault::none:
            text = takesAllLayers(format) ? tr("%1 penetrations, %2 plots and %3 readings written to %4.")
                                                .arg(result.penetrations)
                                                .arg(result.plots)
                                                .arg(result.readings)
                                                .arg(where)
                                          : tr("%1 penetrations written to %2.").arg(result.penetrations).arg(where);
            if (result.withoutPosition > 0)
                text += "\n" + tr("Written without a point, for want of a position: %1.").arg(result.withoutPosition);
            if (result.leftOut > 0)
                text += "\n" + tr("Left out for want of a position: %1 (the format holds no feature without a point).")
                                   .arg(result.leftOut);
            return text;
        case GisFault::exists: text = tr("%1 exists already.").arg(where); break;
        case GisFault::openFailed:
            text = tr("%1 could not be created or opened: nothing was written.").arg(where);
            break;
        case GisFault::noDriver: text = tr("GDAL has no driver for the format of %1.").arg(where); break;
        case GisFault::cannotAppend:
        case GisFault::duplicate:
        case GisFault::busy:
        case GisFault::noKey:
        case GisFault::writeFailed:
        case GisFault::renameFailed: text = tr("Writing %1 failed: nothing was written.").arg(where); break;
    }
    if (!result.gdalMessage.empty()) text += "\n" + QString::fromStdString(result.gdalMessage);
    return text;
}

}  // namespace talmaro::ui
