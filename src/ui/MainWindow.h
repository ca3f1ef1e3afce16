#pragma once
// MAIN: the main window with its menu bar HEADER, the header fields, the graph, the legend
// tab PRESSURE and the plot buttons. It mirrors the program's MainScreen and turns what the
// user does into signals; it holds no program state of its own.
#include <QMainWindow>
#include <array>
#include <map>

#include "view/MainScreen.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace talmaro::ui {

class GraphWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const MainScreen& screen, QWidget* parent = nullptr);

    // Brings every widget in line with the screen model; changes only what differs.
    void sync();

    GraphWidget* graph() const { return graph_; }
    QAction* menuAction(int number) const;

signals:
    void menuCommitted(int item);
    void nextPlotPressed();
    void previousPlotPressed();
    void averageToggled();
    void legendToggled(int slot);
    void plotChosen(int plotNumber);
    void closeRequested();
    void geometryChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenus();
    QWidget* buildHeaderFields();
    QWidget* buildLegend();
    void syncMenus();
    void syncControls();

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
    std::array<QLabel*, kLegendSlots> swatches_{};
    std::array<QLabel*, kLegendSlots> names_{};
    bool syncing_ = false;
};

}  // namespace talmaro::ui
