/*
 * Shows either a chart or a sentence: each of the two show methods sets one, clears the other and
 * schedules a repaint, and painting picks the chart if there is one.
 */
#include "ui/ComparisonView.h"

#include <QPainter>

namespace talmaro::ui {

ComparisonView::ComparisonView(QWidget* parent) : QWidget(parent) {
    setObjectName("COMPARE_VIEW");
    setMinimumSize(720, 460);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ComparisonView::showChart(const ComparisonChart& chart) {
    // Copied, so later repaints need nothing from the caller.
    chart_ = chart;
    why_.clear();
    update();
}

void ComparisonView::showNothing(const QString& why) {
    chart_.reset();
    why_ = why;
    update();
}

void ComparisonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (chart_) {
        paintComparison(painter, QRectF(rect()), *chart_);
        return;
    }
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, why_);
}

}  // namespace talmaro::ui
