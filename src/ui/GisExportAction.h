#pragma once
// File > Export > GIS...: the loaded .pen file as GIS layers (GeoPackage, GeoJSON, KML,
// Shapefile, CSV) through the report floor's GIS export. A save dialog lists the formats; an
// existing output is replaced only after the person agrees; a message tells what was written
// and what was left out, or why nothing was. The analysis settings in use apply, and what the
// person left out: the exclusions file of the file on screen and the legend's switches.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/ProjectOnScreen.h"
#include "report/GisExport.h"

class QAction;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class MainWindow;

class GisExportAction : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run.
    GisExportAction(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run);

    QAction* action() const { return action_; }

    // The command: the save dialog, the export, the question before replacing, the message.
    void exportLoadedFile();
    // The export of the project on screen (also downloaded data not saved yet) to `path`,
    // through the gis job; the one-layer formats get the penetrations. What the person left out
    // (ui/ShownProject.h) goes into `leftOut` when given.
    GisExportResult exportTo(const QString& path, GisFormat format, bool overwrite,
                             LeftOutOnScreen* leftOut = nullptr) const;
    // What a person is told of a result of an export in `format`: the gis job's messages.
    static QString resultText(const GisExportResult& result, GisFormat format, const QString& path);

private:
    void follow();
    // The name the rows carry: the file on screen, else the project's name.
    std::string sourceName() const;

    App& app_;
    MainWindow& window_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
};

}  // namespace talmaro::ui
