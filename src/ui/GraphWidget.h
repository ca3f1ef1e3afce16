#pragma once
// MAIN_GRAPH: the curves of the plot on screen.
#include <QWidget>

namespace talmaro {
struct GraphModel;
}

namespace talmaro::ui {

class GraphWidget : public QWidget {
    Q_OBJECT
public:
    explicit GraphWidget(const GraphModel& graph, QWidget* parent = nullptr);
    // Repaints when the model changed since the last paint.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GraphModel& graph_;
    int paintedRevision_ = -1;
};

}  // namespace talmaro::ui
