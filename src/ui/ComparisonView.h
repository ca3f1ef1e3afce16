#pragma once
// The comparison of two groups on screen (COMPARE_VIEW): the picture of ComparisonChart.h, or
// a line saying what is missing while there is nothing to compare.
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/render/ComparisonChart.h"

namespace talmaro::ui {

class ComparisonView : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonView(QWidget* parent = nullptr);

    void showChart(const ComparisonChart& chart);
    // Nothing to draw; `why` in the middle of the view.
    void showNothing(const QString& why);
    const std::optional<ComparisonChart>& chart() const { return chart_; }
    const QString& why() const { return why_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ComparisonChart> chart_;
    QString why_;
};

}  // namespace talmaro::ui
