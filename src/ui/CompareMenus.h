#pragma once
// Results > Compare (COMPARE_ACTION): opens the COMPARE dialog with the plots of the project on
// screen, over the penetrations switched on in the legend; further .pen files are opened in
// the dialog. Available with or without a project loaded.
#include <QObject>
#include <functional>

class QAction;
class QTranslator;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class CompareDialog;
class MainWindow;

class CompareMenus : public QObject {
    Q_OBJECT
public:
    // `translator` gives the translator of the chosen language at the time of use.
    CompareMenus(App& app, MainWindow& window, std::function<const QTranslator*()> translator);

    // Sets up `dialog` with the project on screen (if any): what the menu item shows.
    void fillDialog(CompareDialog& dialog) const;
    void showCompare();
    // Follows the chosen language.
    void retranslate();

    QAction* compareAction() const { return compare_; }

private:
    App& app_;
    MainWindow& window_;
    std::function<const QTranslator*()> translator_;
    QAction* compare_ = nullptr;
};

}  // namespace talmaro::ui
