#pragma once
// MAIN_GRAPH: the curves of the plot on screen, with the readout cursor.
//
// The widget draws the GraphModel it is given and holds no state of its own beyond what it
// painted last. The cursor is a horizontal line that follows the mouse over the plot area
// (also a press or drag), or the Up/Down keys 1 cm at a time, with Shift 10 cm.
// Its position lives in the model's cursorDepth: after attachCursor() the widget moves it
// there (kept within 0 .. 80 cm) and repaints; the readout timer reads it from the model.
// cursorMoved() tells whoever wants to react at once.
#include <QWidget>

namespace talmaro {
struct GraphModel;
}

namespace talmaro::ui {

class GraphWidget : public QWidget {
    Q_OBJECT
public:
    explicit GraphWidget(const GraphModel& graph, QWidget* parent = nullptr);
    // Lets the person move the cursor. `graph` must be the model this widget shows (the
    // const reference above is the same object seen read-only).
    void attachCursor(GraphModel& graph);
    // Repaints when the model changed since the last paint.
    void refresh();
    // The depth in cm at widget position y (not limited to the axis).
    double depthAt(double y) const;

signals:
    // The person moved the cursor to `depth` cm.
    void cursorMoved(double depth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveCursorTo(double depth);

    const GraphModel& graph_;
    GraphModel* cursorModel_ = nullptr;
    int paintedRevision_ = -1;
};

}  // namespace talmaro::ui
