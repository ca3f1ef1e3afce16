#pragma once
// The plot info screen and the screen list as Qt dialogs over the main window.
#include <QPointer>
#include <QWidget>

#include "view/PlotScreensView.h"

namespace talmaro::ui {

class QtPlotScreens : public PlotScreensView {
public:
    explicit QtPlotScreens(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void showPlotInfo(const std::string& title, const std::string& text) override;
    void showPlotList(const std::string& title, const std::string& header,
                      const std::string& info1, const std::string& info2,
                      const std::string& info3, const std::string& info4,
                      const std::vector<std::string>& rows) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace talmaro::ui
