#pragma once
// Results > Field map: the FIELD_MAP window. It shows a FieldMap (view/FieldMap.h) drawn by
// the render floor's painter, with the choice of quantity (MAP_QUANTITY), the layer of the cone
// index (MAP_LAYER) and the surface switch (MAP_SURFACE); hovering over a penetration tells its
// plot, number and value, clicking it asks for its plot in the main window. MAP_PRINT prints
// through the print dialog, MAP_SAVE saves a PNG, PDF or SVG file. MAP_BOUNDARY opens a field
// boundary file, MAP_NO_BOUNDARY takes it away; the hectares at or above the threshold stand
// in the table MAP_AREA under the map, and the prints and saved pictures carry them.
//
// The window holds no program state: whoever owns it (FieldMapMenu) builds the map from the
// loaded project and the analysis settings and hands it over with setMap().
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "analysis/Layers.h"
#include "ui/render/FieldMapPainter.h"
#include "view/FieldArea.h"
#include "view/FieldMap.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace talmaro::ui {

// The map itself (MAP_CANVAS): draws the picture from a cached pixmap (the points, labels and
// surface rendered once per change of content or size; the surface once per content), the
// penetration under the mouse ringed over it; answers the mouse.
class FieldMapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit FieldMapCanvas(QWidget* parent = nullptr);
    void setMap(const FieldMap& map, const FieldMapTexts& texts, bool surface);
    // The penetration (index into the map's penetrations) under `pixel`; -1 for none.
    int penetrationAt(const QPointF& pixel) const;
    // What hovering over penetration `index` tells.
    QString hoverText(int index) const;

signals:
    void penetrationClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture of the map for the current size, with the surface made first if needed.
    void renderPicture();

    FieldMap map_;
    FieldMapTexts texts_;
    bool surface_ = false;
    QImage surfaceImage_;  // for the current content, drawn scaled at any size
    bool surfaceMade_ = false;
    QPixmap picture_;      // for the current content and size
    bool pictureMade_ = false;
    int hovered_ = -1;     // the penetration ringed, -1 for none
};

class FieldMapWindow : public QWidget {
    Q_OBJECT
public:
    explicit FieldMapWindow(QWidget* parent = nullptr);

    // The layers the MAP_LAYER chooser offers (the analysis layers); the choice is kept where it
    // still exists.
    void setLayers(const analysis::LayerList& layers);
    void setMap(const FieldMap& map, const FieldMapTexts& texts);
    const FieldMap& map() const { return map_; }
    // The hectares of the field under the map; empty rows: none to show (`note` says why).
    void setAreas(const FieldAreas& areas, const QString& note = QString());
    const FieldAreas& areas() const { return areas_; }
    // Lets the person choose a boundary file (a file dialog; tests replace it).
    std::function<QString()> chooseBoundary;

    // What the controls ask for.
    MapQuantity quantity() const;
    int layerIndex() const;
    bool surfaceShown() const;

    // Saves the picture as the extension of `path` says; false when it could not be written.
    WriteResult saveTo(const QString& path) const;
    FieldMapCanvas* canvas() const { return canvas_; }

    // Tells the person something (a message box; tests replace it).
    std::function<void(const QString&)> tell;
    // Size and place within the available area of the screen the program is on.
    void fitIntoScreen();

signals:
    // The quantity, the layer or the surface switch changed: the map is to be built again.
    void requestChanged();
    // Penetration of plot `plot` clicked: show that plot.
    void plotClicked(int plot);
    // A boundary file chosen (empty: "No boundary").
    void boundaryChanged(const QString& path);

protected:
    void changeEvent(QEvent* event) override;
    // Escape closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    void showAreas();
    // The area table as lines for the paper and the saved pictures.
    QStringList areaLines() const;
    void print();
    void saveAs();

    FieldMap map_;
    FieldMapTexts texts_;
    QComboBox* quantity_ = nullptr;
    QComboBox* layer_ = nullptr;
    QCheckBox* surface_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* boundary_ = nullptr;
    QPushButton* noBoundary_ = nullptr;
    QPushButton* close_ = nullptr;
    FieldMapCanvas* canvas_ = nullptr;
    QLabel* areaNote_ = nullptr;
    QTableWidget* areaTable_ = nullptr;
    FieldAreas areas_;
    QString areaText_;
    analysis::LayerList layers_;
};

}  // namespace talmaro::ui
