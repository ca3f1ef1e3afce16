#pragma once
// The soil analysis on the desktop: Options > Analysis (the ANALYSIS dialog), Results > Layers
// (the LAYERS screen) and the two switches of the graph, Results > Threshold line and Results >
// Hardpan band. Their items are added to the menus of the main window beside the items of the
// menu bar model; what they change lives in the application object (App::analysis) and in
// PenSettings/analysis.txt.
//
// It also keeps the translation of the newer texts in the chosen language: after each pass of
// the program, sync() follows a change of language (translator, menu labels, the analysis
// texts the core prints with).
#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QTranslator;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class MainWindow;

class AnalysisMenus : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run: one at a time, then the
    // window follows the program's state.
    AnalysisMenus(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run);
    ~AnalysisMenus() override;

    // Follows the chosen language; call after every pass and callback.
    void sync();
    // At the end of the start-up: a damaged settings file is told once.
    void reportSettingsDamage();

    // The commands of the four items.
    void editSettings();
    void showLayers();
    // Results > Quality: the flags of every penetration of the project on screen and the
    // exclusions file beside the .pen file it was read from.
    void showQuality();
    void setThresholdShown(bool shown);
    void setBandShown(bool shown);

    QAction* analysisAction() const { return analysis_; }
    QAction* layersAction() const { return layers_; }
    QAction* qualityAction() const { return quality_; }
    QAction* thresholdAction() const { return threshold_; }
    QAction* bandAction() const { return band_; }
    const QTranslator* translator() const { return translator_.get(); }

private:
    void retranslate();
    void afterChange();

    App& app_;
    MainWindow& window_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* analysis_ = nullptr;
    QAction* layers_ = nullptr;
    QAction* quality_ = nullptr;
    QAction* threshold_ = nullptr;
    QAction* band_ = nullptr;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    int language_ = -1;
};

}  // namespace talmaro::ui
