/*
 * Adds the compare item to the Results menu and opens the dialog behind it. Each opening builds a
 * new CompareDialog, gives it the project on screen and runs it until it is closed, so this class
 * keeps nothing of one comparison for the next.
 */
#include "ui/CompareMenus.h"

#include <QAction>
#include <QMenu>

#include "app/App.h"
#include "data/FieldValues.h"
#include "view/MenuBar.h"
#include "ui/CompareDialog.h"
#include "ui/MainWindow.h"
#include "ui/ShownProject.h"

namespace talmaro::ui {

CompareMenus::CompareMenus(App& app, MainWindow& window, std::function<const QTranslator*()> translator)
    : QObject(&window), app_(app), window_(window), translator_(std::move(translator)) {
    compare_ = new QAction(this);
    compare_->setObjectName("COMPARE_ACTION");
    if (QAction* results = window_.menuAction(menu::RESULTS); results != nullptr && results->menu() != nullptr)
        results->menu()->addAction(compare_);
    connect(compare_, &QAction::triggered, this, [this] { showCompare(); });
    retranslate();
}

void CompareMenus::retranslate() { compare_->setText(tr("Compare...")); }

void CompareMenus::fillDialog(CompareDialog& dialog) const {
    // With no plot on screen, or when the project cannot be read, the dialog stays as it was;
    // showCompare still opens it.
    if (!app_.plotOnScreen()) return;
    PenProject project;
    LeftOutOnScreen leftOut;
    if (!readShownProject(app_, project, &leftOut)) return;
    // Taken first, because the project is moved into the dialog below.
    const QString name = QString::fromStdString(nameValue(project.header.projectName));
    dialog.addProject(tr("%1 (on screen)").arg(name), std::move(project));
    dialog.setLeftOutNote(leftOutText(leftOut));
}

void CompareMenus::showCompare() {
    CompareDialog dialog(app_.analysis.parameters, translator_(), &window_);
    fillDialog(dialog);
    dialog.exec();
}

}  // namespace talmaro::ui
