/*
 * Adds the soil analysis commands to the window's Options and Results menus and carries them out
 * on the application's shared analysis state. A triggered item hands its command to the runner
 * given at construction, which calls back into this object. New parameters and the two graph
 * switches end in one common step that saves the settings and redraws the graph, while the layers
 * and quality commands open a screen on the plot or project shown. sync() works the other way
 * round: it brings check marks, translators and labels in line with the application.
 */
#include "ui/AnalysisMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "app/App.h"
#include "data/ExclusionsFile.h"
#include "data/ProjectInMemory.h"
#include "settings/LanguageFile.h"
#include "view/MenuBar.h"
#include "ui/AnalysisDialog.h"
#include "ui/LayersScreen.h"
#include "ui/QualityScreen.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

namespace {

// Null both when the window has no action of that number and when the action has no menu; the
// constructor then leaves that menu's items out, though the actions themselves still exist.
QMenu* menuOf(MainWindow& window, int number) {
    QAction* action = window.menuAction(number);
    return action != nullptr ? action->menu() : nullptr;
}

}  // namespace

AnalysisMenus::AnalysisMenus(App& app, MainWindow& window,
                             std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), run_(std::move(run)) {
    analysis_ = new QAction(this);
    analysis_->setObjectName("ANALYSIS_SETTINGS");
    layers_ = new QAction(this);
    layers_->setObjectName("LAYERS");
    quality_ = new QAction(this);
    quality_->setObjectName("QUALITY_ACTION");
    threshold_ = new QAction(this);
    threshold_->setObjectName("THRESHOLD_LINE");
    threshold_->setCheckable(true);
    band_ = new QAction(this);
    band_->setObjectName("HARDPAN_BAND");
    band_->setCheckable(true);
    if (QMenu* options = menuOf(window_, menu::OPTIONS)) {
        options->addSeparator();
        options->addAction(analysis_);
    }
    if (QMenu* results = menuOf(window_, menu::RESULTS)) {
        results->addSeparator();
        results->addAction(layers_);
        results->addAction(quality_);
        results->addAction(threshold_);
        results->addAction(band_);
        // Layers and the switches need a plot on screen.
        connect(results, &QMenu::aboutToShow, this, [this] {
            const bool shown = app_.plotOnScreen();
            layers_->setEnabled(shown);
            quality_->setEnabled(shown);
        });
    }
    // triggered comes from the person's choice and not from setChecked(), so the check marks set
    // in sync() do not run the two switch commands again and save or redraw without need.
    connect(analysis_, &QAction::triggered, this, [this] { run_([this] { editSettings(); }); });
    connect(layers_, &QAction::triggered, this, [this] { run_([this] { showLayers(); }); });
    connect(quality_, &QAction::triggered, this, [this] { run_([this] { showQuality(); }); });
    connect(threshold_, &QAction::triggered, this,
            [this](bool on) { run_([this, on] { setThresholdShown(on); }); });
    connect(band_, &QAction::triggered, this, [this](bool on) { run_([this, on] { setBandShown(on); }); });
    // The actions have no text until this call: language_ starts at -1, so a language number from
    // 0 up counts as a change and the labels get set.
    sync();
}

AnalysisMenus::~AnalysisMenus() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
}

void AnalysisMenus::sync() {
    // The check marks are set before the early return below, so they follow the application even
    // when the language has stayed the same.
    threshold_->setChecked(app_.analysis.showThreshold);
    band_->setChecked(app_.analysis.showBand);
    const int language = app_.preferences.language;
    if (language == language_) return;
    language_ = language;
    // A number outside 0 to 4 takes the first code: 7 gives entry 0. language_ still keeps the 7,
    // so the next call sees no change.
    const std::string code = LANGUAGE_CODES[static_cast<std::size_t>(language >= 0 && language <= 4 ? language : 0)];
    // The old translators are taken out of the application before the assignments below destroy
    // them.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    translator_ = loadTranslator(app_.deliveredDir, code);
    // Number fields read and show numbers with the decimal sign of the program's language,
    // as its own texts do ("2,0 MPa").
    QLocale::setDefault(QLocale(QString::fromLatin1(code.c_str())));
    // Without a loaded translator nothing is installed and tr() gives the source texts.
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    // Qt's own texts (the buttons of the dialogs) in the same language, where installed.
    qtTranslator_.reset();
    // Qt's built-in texts are English already, so that language needs no file.
    if (code != "en") {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load("qtbase_" + QString::fromLatin1(code.c_str()), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // Qt keeps only the pointer and does not take ownership. Moving the unique_ptr leaves
            // the object at the same address; when the load fails, qtTranslator_ stays empty.
            QCoreApplication::installTranslator(qt.get());
            qtTranslator_ = std::move(qt);
        }
    }
    app_.analysis.texts = analysisTexts(translator_.get());
    // Has to come after the installation above, since the labels are looked up through the
    // installed translators.
    retranslate();
}

void AnalysisMenus::retranslate() {
    analysis_->setText(tr("Analysis..."));
    layers_->setText(tr("Layers..."));
    quality_->setText(tr("Quality..."));
    threshold_->setText(tr("Threshold line"));
    band_->setText(tr("Hardpan band"));
}

void AnalysisMenus::reportSettingsDamage() {
    if (!app_.analysisSettingsDamaged) return;
    // Cleared before the box opens, because the box runs its own event loop and a second call in
    // that time must not tell it again.
    app_.analysisSettingsDamaged = false;
    QMessageBox::warning(&window_, tr("Soil analysis"),
                         tr("The analysis settings (%1) were damaged; the defaults are used where they were.")
                             .arg(QString::fromLocal8Bit(app_.analysisSettingsPath().c_str())));
}

void AnalysisMenus::afterChange() {
    app_.saveAnalysisSettings();
    if (app_.display.plotShown) app_.redrawPlot();
}

void AnalysisMenus::editSettings() {
    // The dialog gets the current parameters to start from; the application's own are replaced
    // only after OK, so Cancel changes and saves nothing.
    AnalysisDialog dialog(app_.analysis.parameters, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    app_.analysis.parameters = dialog.parameters();
    afterChange();
}

void AnalysisMenus::showLayers() {
    // Checked here too, since the menu item's enabled state is only refreshed when the menu opens
    // and this method can be called directly.
    if (!app_.plotOnScreen()) return;
    const std::string heading = app_.dataFile.currentHeader.projectName + "   " +
                                app_.dataFile.currentPlotRecord.plotName;
    LayersScreen screen(heading, app_.analyseShownPlot(), app_.analysis.texts, &window_);
    screen.exec();
}

void AnalysisMenus::showQuality() {
    if (!app_.plotOnScreen()) return;
    PenProject project;
    if (!readProjectIntoMemory(app_.dataFile, app_.dataFile.currentProject, app_.loggerSerialNumber, project)) return;
    // The exclusions are kept beside the .pen file the project on screen is in.
    const std::string penFile = app_.penFiles.fileOfProject(app_.dataFile.currentProject);
    // Without a .pen file the path stays empty: no exclusions are read, and the screen is given
    // the empty path.
    const std::string file = penFile.empty() ? std::string() : exclusionsPath(penFile);
    if (!file.empty()) project.exclusions = readExclusions(file).exclusions;
    QualityScreen screen(app_.dataFile.currentHeader.projectName, std::move(project), app_.analysis.parameters, file,
                         &window_);
    screen.exec();
}

void AnalysisMenus::setThresholdShown(bool shown) {
    app_.analysis.showThreshold = shown;
    afterChange();
}

void AnalysisMenus::setBandShown(bool shown) {
    app_.analysis.showBand = shown;
    afterChange();
}

}  // namespace talmaro::ui
