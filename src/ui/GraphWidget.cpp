#include "ui/GraphWidget.h"

#include <QPainter>

#include "ui/GraphPainter.h"
#include "view/GraphModel.h"

namespace talmaro::ui {

GraphWidget::GraphWidget(const GraphModel& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
    setObjectName("MAIN_GRAPH");
    setMinimumSize(420, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphWidget::refresh() {
    if (paintedRevision_ != graph_.revision) update();
}

void GraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGraph(painter, QRectF(rect()), graph_);
    paintedRevision_ = graph_.revision;
}

}  // namespace talmaro::ui
