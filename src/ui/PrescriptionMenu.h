#pragma once
// Results > Prescription: the item in the main window's Results menu and the PRESCRIPTION
// window it opens on the project on screen (read whole from the project data file), with the
// penetrations switched on in the legend and the analysis settings. The plan is made by the
// prescription job's planning step (jobs/PrescriptionPlanning.h) and saved by its writer
// (jobs/PrescriptionJob.h), as talmaro-cli prescription makes and saves it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "app/ProjectOnScreen.h"
#include "data/PenProject.h"
#include "report/PrescriptionFiles.h"

class QAction;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class AnalysisMenus;
class MainWindow;
class PrescriptionWindow;

class PrescriptionMenu : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run (see AnalysisMenus).
    PrescriptionMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                     std::function<void(const std::function<void()>&)> run);

    // Opens the window on the project on screen; what stands in the way is told instead.
    void showPrescription();
    // Writes the plan shown to `path` in `format` (the file or, for the task data, the folder
    // TASKDATA goes into); the job's messages are told. False when nothing was written.
    bool save(const QString& path, PrescriptionFormat format);
    // Follows the language and the data on screen, and closes the window when the data it showed
    // are gone.
    void sync();

    QAction* action() const { return action_; }
    PrescriptionWindow* window() const;
    // Tells the person something (a message box; tests replace it).
    std::function<void(const QString&)> tell;
    // Asks where to save in `format`: a file, or a folder for the task data; empty when the
    // person cancels. Tests replace it.
    std::function<QString(PrescriptionFormat format)> askTarget;
    // Asks whether to replace the task data folder `folder` that is there already.
    std::function<bool(const QString& folder)> askReplace;

private:
    bool readProject();
    void rebuild();
    void saveAsked();
    // What the plan is made of besides the panel's choice: the project, the analysis settings
    // and the penetrations switched off.
    std::string dataKey() const;

    App& app_;
    MainWindow& window_;
    const AnalysisMenus& analysisMenus_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
    QPointer<PrescriptionWindow> prescriptionWindow_;
    PenProject project_;
    std::string projectKey_;
    std::string shownKey_;
    LeftOutOnScreen leftOut_;  // what the person left out of project_
    int language_ = -1;
};

}  // namespace talmaro::ui
