/*
 * Shows the plot info and the plot list as modal screens that live on the stack, so each call
 * returns only after the person has closed the screen.
 */
#include "ui/QtPlotScreens.h"

#include "ui/InfoScreen.h"
#include "ui/ListScreen.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

void QtPlotScreens::showPlotInfo(const std::string& title, const std::string& text) {
    InfoScreen screen(toQt(title), toQt(text), parent_);
    screen.exec();
}

void QtPlotScreens::showPlotList(const std::string& title, const std::string& header,
                                 const std::string& info1, const std::string& info2,
                                 const std::string& info3, const std::string& info4,
                                 const std::vector<std::string>& rows) {
    // The rows keep their order, and an empty vector simply gives a list without lines.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) lines.append(toQt(row));
    ListScreen screen(toQt(title), toQt(header), {toQt(info1), toQt(info2), toQt(info3), toQt(info4)},
                      lines, parent_);
    screen.exec();
}

}  // namespace talmaro::ui
