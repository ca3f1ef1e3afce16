#pragma once
// MAIN: the main window with its menu bar HEADER, the header fields, the graph, the legend
// tab PRESSURE and the plot buttons. It mirrors the program's MainScreen and turns what the
// user does into signals; it holds no program state of its own.
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "view/MainScreen.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMimeData;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace talmaro::ui {

class ColourSwatch;
class GraphWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const MainScreen& screen, QWidget* parent = nullptr);

    // Brings every widget in line with the screen model; changes only what differs.
    void sync();
    // The window title: the file on screen, the mark of unsaved data, the program.
    void syncTitle();
    // Mnemonics for the items that the newer features add to the menus.
    void markNewerMenuItems();

    GraphWidget* graph() const { return graph_; }
    QAction* menuAction(int number) const;
    // File > Export: the submenu the exports for other programs add their items to.
    QMenu* exportMenu() const { return exportMenu_; }

signals:
    void menuCommitted(int item);
    void nextPlotPressed();
    void previousPlotPressed();
    void averageToggled();
    void legendToggled(int slot);
    void plotChosen(int plotNumber);
    void closeRequested();
    // A .pen or .pla file dropped on the window or chosen from File > Recent files.
    void openRequested(const QString& path);
    void geometryChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // A language chosen: the menus the program adds to the logger's own take their titles in it.
    void changeEvent(QEvent* event) override;

public:
    // Where File > Recent files takes its list from, newest first.
    void setRecentFiles(std::function<std::vector<std::string>()> recent) { recent_ = std::move(recent); }
    // What a drop of `data` on the window does: a .pen or .pla file among it is opened once the
    // drop has returned; true when there was one.
    bool openDropped(const QMimeData* data);

private:
    void buildMenus();
    void buildRecentFilesMenu();
    void buildExportMenu();
    void retitleAddedMenus();
    QMenu* exportMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::function<std::vector<std::string>()> recent_;
    QWidget* buildHeaderFields();
    QWidget* buildLegend();
    void syncMenus();
    void syncControls();
    void useFixedPitchOnToggles();

    const MainScreen& screen_;
    int syncedMenuRevision_ = -1;
    int syncedScreenRevision_ = -1;
    std::map<int, QAction*> actions_;   // item and menu actions by number
    std::map<int, QMenu*> menus_;       // menus and submenus by number
    GraphWidget* graph_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* average_ = nullptr;
    QComboBox* plotRing_ = nullptr;
    std::map<Control, QLabel*> fieldLabels_;
    std::map<Control, QLineEdit*> fields_;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* legendPanel_ = nullptr;
    QLabel* depthLabel_ = nullptr;
    QLabel* depthValue_ = nullptr;
    std::array<QCheckBox*, kLegendSlots> toggles_{};
    bool togglesFixedPitch_ = false;
    std::array<ColourSwatch*, kLegendSlots> swatches_{};
    std::array<QLabel*, kLegendSlots> names_{};
    bool syncing_ = false;
};

}  // namespace talmaro::ui
