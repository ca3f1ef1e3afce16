/*
 * Pages through a project's plot names, ten rows at a time, between the view's inputs and the edit
 * copy of the table. The first plot of the page, first_, ties the two together: row r stands for
 * plot first_ + r - 1. While a page is open its newest names exist only in the view; commitPage
 * stores them before paging or OK. Once finished_ is set, the handlers for names and buttons do
 * nothing.
 */
#include "plan/PlotNamesFlow.h"

#include <algorithm>
#include <cstdio>

#include "common/Interaction.h"
#include "plan/NameRules.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextTitle = 69;
constexpr int kUiTextName = 70;
constexpr int kUiTextOk = 71;
constexpr int kUiTextPrevious = 74;
constexpr int kUiTextNext = 76;
constexpr int kUiTextNameRule = 5;
constexpr int kUiTextSameName = 6;

}  // namespace

std::string plotNumberText(int q) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", q);
    return text;
}

// A count above the entries found is reduced to them. A project without entries still gets a count
// of 1; its lookups give NO_PLOT_ENTRY, so its name shows empty and storing it is ignored.
PlotNamesFlow::PlotNamesFlow(const PlanDialogsContext& context, PlotNameTable& table, int project,
                             int plotCount)
    : c_(context),
      table_(table),
      project_(project),
      // Only the project's own entries are read and written, never a neighbour's.
      plotCount_(std::clamp(plotCount, 1, std::max(1, projectEntryCount(table, project)))) {}

PlotNamesTexts PlotNamesFlow::texts() const {
    return {c_.texts[kUiTextTitle], c_.texts[kUiTextName], c_.texts[kUiTextOk],
            c_.texts[kUiTextPrevious], c_.texts[kUiTextNext], c_.texts[kUiTextNameRule]};
}

// With 23 plots, the page starting at 21 has min(10, 23 - 21 + 1) = 3 rows.
int PlotNamesFlow::rowsShown() const { return std::min(PLOT_NAME_ROWS, plotCount_ - first_ + 1); }

void PlotNamesFlow::showPage(int first) {
    // Has to be set before rowsShown and the page buttons are worked out, as both depend on it.
    first_ = std::clamp(first, 1, plotCount_);
    const int rows = rowsShown();
    PlotNamesView& view = c_.views.plotNames;
    for (int row = 1; row <= PLOT_NAME_ROWS; ++row) {
        const int q = first_ + row - 1;
        const std::string name =
            row <= rows ? plotEntryName(table_, plotEntryIndex(table_, project_, q)) : "";
        // Row 1 always shows, even on a page that has no plot for it.
        view.showPlotRow(row, plotNumberText(q), name, row == 1 || row <= rows);
    }
    showPageButtons();
}

void PlotNamesFlow::showPageButtons() {
    c_.views.plotNames.setPageButtons(first_ > PLOT_NAME_ROWS, hasNextPage());
}

// Must run while first_ still belongs to the page on display, or the names would be stored under
// other plots. Names are normalised again here, so text that never went through nameCommitted
// follows the rule too.
void PlotNamesFlow::commitPage() {
    PlotNamesView& view = c_.views.plotNames;
    const int rows = rowsShown();
    for (int row = 1; row <= rows; ++row) {
        const int q = first_ + row - 1;
        setPlotEntry(table_, plotEntryIndex(table_, project_, q), project_,
                     normaliseName(view.plotNameText(row)).name);
    }
    view.focusPlotName(1);
}

void PlotNamesFlow::nameCommitted(int row) {
    if (finished_ || row < 1 || row > rowsShown()) return;
    PlotNamesView& view = c_.views.plotNames;
    // Read before the text is replaced and before any focus call, so it tells where the focus was
    // when the name was committed.
    const bool hadFocus = view.plotNameHasFocus(row);
    const NormalisedName name = normaliseName(view.plotNameText(row));
    view.setPlotNameText(row, name.name);
    if (!name.valid) {
        c_.person.beep();
        view.focusPlotName(row);
        return;
    }
    // A duplicate only brings a warning: the name stays and the focus still moves on. A good name
    // without a double clears an earlier warning.
    const int same = plotNamed(name.name, first_ + row - 1);
    view.showNameWarning(same > 0 ? c_.texts[kUiTextSameName] + " " + plotNumberText(same) : "");
    // A commit because the person clicked elsewhere leaves the focus where they put it.
    if (!hadFocus) return;
    if (row < rowsShown())
        view.focusPlotName(row + 1);
    else if (hasNextPage())
        nextPressed();
}

int PlotNamesFlow::plotNamed(const std::string& name, int except) const {
    const PlotNamesView& view = c_.views.plotNames;
    for (int q = 1; q <= plotCount_; ++q) {
        if (q == except) continue;
        // Names on the open page are taken from the inputs, since the table may still hold older
        // ones. With first_ = 11, plot 13 is read from row 3, plot 5 from the table. Scanning
        // upward returns the lowest matching plot number.
        const bool onPage = q >= first_ && q < first_ + rowsShown();
        const std::string other =
            onPage ? normaliseName(view.plotNameText(q - first_ + 1)).name
                   : plotEntryName(table_, plotEntryIndex(table_, project_, q));
        if (other == name) return q;
    }
    return 0;
}

void PlotNamesFlow::nextPressed() {
    if (finished_ || !hasNextPage()) return;
    commitPage();
    showPage(first_ + PLOT_NAME_ROWS);
}

void PlotNamesFlow::previousPressed() {
    if (finished_ || first_ <= PLOT_NAME_ROWS) return;
    commitPage();
    showPage(first_ - PLOT_NAME_ROWS);
}

// Storing the page comes before finished_, which tells the view's modal loop to end; a second
// press is ignored.
void PlotNamesFlow::okPressed() {
    if (finished_) return;
    commitPage();
    finished_ = true;
}

void editPlotNames(const PlanDialogsContext& context, PlotNameTable& table, int project,
                   int plotCount) {
    PlotNamesFlow flow(context, table, project, plotCount);
    PlotNamesView& view = context.views.plotNames;
    // The panel has to be built before showPage fills its rows, and the page has to be filled
    // before the modal run starts.
    view.openPlotNames(flow.texts());
    flow.showPage(1);
    view.runPlotNames(flow);
    context.person.setBusyCursor(false);
    view.closePlotNames();
}

}  // namespace talmaro
