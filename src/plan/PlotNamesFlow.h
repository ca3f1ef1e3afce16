#pragma once
// PLOTNAMES, the plot names of the project being edited, ten plots a page. The plan editor
// opens it on its edit copy of the plot-name table, already holding the project's current
// number of plots; the names reach the plan only with the editor's OK. There is no Cancel:
// every page is stored in the copy when the person leaves it by paging, OK or the close box.
//
// Plot numbers show with at least three digits: '001' .. '999', then '1000' .. '1500', so
// that the plots of the largest projects stay readable.
//
// The flow decides; the window (PlotNamesView) shows and reports the person's actions to the
// flow's handlers.
#include <string>

#include "plan/PlanDialogsContext.h"
#include "plan/PlotNameTable.h"

namespace talmaro {

class PlotNamesFlow;

constexpr int PLOT_NAME_ROWS = 10;  // rows of a page

struct PlotNamesTexts {
    std::string title;         // UI text 69
    std::string nameLabel;     // label of every name input, UI text 70
    std::string okText;        // PLOTNAMES_OKBUTTON, UI text 71
    std::string previousText;  // PLOTNAMES_PREVPLOTNAMES, UI text 74
    std::string nextText;      // PLOTNAMES_NEXTPLOTNAMES, UI text 76
    std::string ruleText;      // the name rule shown under the names, UI text 5
};

// Rows are numbered 1..10 like their controls: PLOTNAMES_PLOTNAMEk and PLOTNAMES_PLOTNRk.
class PlotNamesView {
public:
    virtual ~PlotNamesView() = default;
    // Builds PLOTNAMES with its texts.
    virtual void openPlotNames(const PlotNamesTexts& texts) = 0;
    // Shows a row's plot number and name; a hidden row keeps its place on the panel.
    virtual void showPlotRow(int row, const std::string& number, const std::string& name,
                             bool visible) = 0;
    // The text of a row's name input (Latin-1), and replacing it.
    virtual std::string plotNameText(int row) const = 0;
    virtual void setPlotNameText(int row, const std::string& name) = 0;
    // The warning under the names (Latin-1); empty: none.
    virtual void showNameWarning(const std::string& text) { (void)text; }
    // Undims (true) or dims the page buttons.
    virtual void setPageButtons(bool previousEnabled, bool nextEnabled) = 0;
    virtual bool plotNameHasFocus(int row) const = 0;
    virtual void focusPlotName(int row) = 0;
    // Shows PLOTNAMES modally; the person's actions go to the flow until it has finished.
    virtual void runPlotNames(PlotNamesFlow& flow) = 0;
    // Discards the panel.
    virtual void closePlotNames() = 0;
};

// The number shown for plot q: three digits with leading zeros, more from 1000 on.
std::string plotNumberText(int q);

// The decisions of PLOTNAMES, one handler per action of the person.
class PlotNamesFlow {
public:
    // The plots 1..plotCount of project p in `table` (the editor's edit copy).
    PlotNamesFlow(const PlanDialogsContext& context, PlotNameTable& table, int project,
                  int plotCount);

    PlotNamesTexts texts() const;
    // Shows the page that starts at plot `first` (1, 11, 21, ...).
    void showPage(int first);

    // A name input committed its text (row 1..10). A bad name is corrected in place with a
    // beep and keeps the focus; a good one moves the focus on when the input had it: to the
    // next row, or from the last row to the next page. A name that another plot of the
    // project has as well (after the rule) is warned of: UI text 6 and that plot's number.
    void nameCommitted(int row);
    void nextPressed();      // PLOTNAMES_NEXTPLOTNAMES
    void previousPressed();  // PLOTNAMES_PREVPLOTNAMES
    void okPressed();        // PLOTNAMES_OKBUTTON, and the close box
    bool finished() const { return finished_; }

    int firstPlot() const { return first_; }
    int rowsShown() const;

private:
    void commitPage();
    // The first other plot of the project named `name` (the page as typed), or 0.
    int plotNamed(const std::string& name, int except) const;
    void showPageButtons();
    bool hasNextPage() const { return first_ + PLOT_NAME_ROWS <= plotCount_; }

    PlanDialogsContext c_;
    PlotNameTable& table_;
    int project_;
    int plotCount_;
    int first_ = 1;
    bool finished_ = false;
};

// Runs PLOTNAMES on `table` for plots 1..plotCount of project p.
void editPlotNames(const PlanDialogsContext& context, PlotNameTable& table, int project,
                   int plotCount);

}  // namespace talmaro
