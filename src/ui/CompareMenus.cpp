/*
 * Adds one action to the Results menu and, when it is triggered, runs a new comparison dialog
 * filled from the project on screen. The dialog gets its own copy of that project, read into
 * memory.
 */
#include "ui/CompareMenus.h"

#include <QAction>
#include <QMenu>

#include "app/App.h"
#include "data/FieldValues.h"
#include "data/ProjectInMemory.h"
#include "view/MenuBar.h"
#include "ui/CompareDialog.h"
#include "ui/MainWindow.h"

namespace talmaro::ui {

CompareMenus::CompareMenus(App& app, MainWindow& window, std::function<const QTranslator*()> translator)
    : QObject(&window), app_(app), window_(window), translator_(std::move(translator)) {
    compare_ = new QAction(this);
    compare_->setObjectName("COMPARE_ACTION");
    // Without a Results menu the action still exists, but hangs in no menu.
    if (QAction* results = window_.menuAction(menu::RESULTS); results != nullptr && results->menu() != nullptr)
        results->menu()->addAction(compare_);
    connect(compare_, &QAction::triggered, this, [this] { showCompare(); });
    retranslate();
}

void CompareMenus::retranslate() { compare_->setText(tr("Compare...")); }

void CompareMenus::fillDialog(CompareDialog& dialog) const {
    if (!app_.plotOnScreen()) return;
    PenProject project;
    // If the project cannot be read, the dialog simply opens without it.
    if (!readProjectIntoMemory(app_.dataFile, app_.dataFile.currentProject, app_.loggerSerialNumber, project)) return;
    // The legend's switches hold in every plot of the project on screen.
    const std::vector<int> off = app_.display.switchedOffPenetrations(project.pensPerPlot);
    // Like the switched-off numbers, taken before the project is moved into the dialog.
    const QString name = QString::fromStdString(nameValue(project.header.projectName));
    dialog.addProject(tr("%1 (on screen)").arg(name), std::move(project), std::move(off));
}

void CompareMenus::showCompare() {
    // The translator is asked for at each opening, so the dialog follows a language changed since.
    CompareDialog dialog(app_.analysis.parameters, translator_(), &window_);
    fillDialog(dialog);
    dialog.exec();
}

}  // namespace talmaro::ui
