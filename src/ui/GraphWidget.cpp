#include "ui/GraphWidget.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/GraphPainter.h"
#include "view/GraphModel.h"

namespace talmaro::ui {

GraphWidget::GraphWidget(const GraphModel& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
    setObjectName("MAIN_GRAPH");
    setMinimumSize(420, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphWidget::attachCursor(GraphModel& graph) {
    Q_ASSERT(&graph == &graph_);
    if (&graph != &graph_) return;
    cursorModel_ = &graph;
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);  // the cursor follows the mouse over the plot
    setCursor(Qt::SizeVerCursor);
}

void GraphWidget::refresh() {
    if (paintedRevision_ != graph_.revision) update();
}

double GraphWidget::depthAt(double y) const {
    const QRectF plot = graphPlotRect(QRectF(rect()), QFontMetricsF(font()));
    if (plot.height() <= 0) return graph_.yMin;
    return graph_.yMin + (y - plot.top()) / plot.height() * (graph_.yMax - graph_.yMin);
}

void GraphWidget::moveCursorTo(double depth) {
    if (cursorModel_ == nullptr || !graph_.cursorShown) return;
    const int before = graph_.revision;
    cursorModel_->moveCursor(depth);
    if (graph_.revision == before) return;
    update();
    emit cursorMoved(graph_.cursorDepth);
}

void GraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGraph(painter, QRectF(rect()), graph_);
    paintedRevision_ = graph_.revision;
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    moveCursorTo(depthAt(event->position().y()));
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
    // A drag follows the mouse anywhere; hovering only over the plot itself, so that the
    // cursor stays put while the mouse passes the axes on its way elsewhere.
    const bool dragging = event->buttons() & Qt::LeftButton;
    const QRectF plot = graphPlotRect(QRectF(rect()), QFontMetricsF(font()));
    if (!dragging && !plot.contains(event->position())) return QWidget::mouseMoveEvent(event);
    moveCursorTo(depthAt(event->position().y()));
}

void GraphWidget::keyPressEvent(QKeyEvent* event) {
    double step = 0;
    switch (event->key()) {
        // Page Up and Page Down step the plot (menu Results); Shift takes 10 cm steps.
        case Qt::Key_Up: step = event->modifiers() & Qt::ShiftModifier ? -10 : -1; break;
        case Qt::Key_Down: step = event->modifiers() & Qt::ShiftModifier ? 10 : 1; break;
        default: return QWidget::keyPressEvent(event);
    }
    // Whole centimetres, as the readout shows them.
    moveCursorTo(static_cast<int>(graph_.cursorDepth) + step);
}

}  // namespace talmaro::ui
