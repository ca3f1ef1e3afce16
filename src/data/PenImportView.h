#pragma once
// What reading and writing .pen files change on the main window: the plot ring MAIN_PLOTNAME,
// the shown plot and the header fields. The main window implements it; talmaro-cli and other
// callers without a window use SilentPenImportView; tests record the calls.
#include <string>

namespace talmaro {

class PenImportView {
public:
    virtual ~PenImportView() = default;
    // Remove all label/value pairs of the plot ring MAIN_PLOTNAME (an import begins).
    virtual void clearPlotNames() = 0;
    // Append one pair to MAIN_PLOTNAME: the plot name (8 Latin-1 characters, blank-padded) as
    // the label of plot number `plot`.
    virtual void appendPlotName(const std::string& label, int plot) = 0;
    // Forget the shown project: navigation dimmed, graph cleared (the import starts).
    virtual void resetDisplay() = 0;
    // Show the project name and plot date of the current records in the header fields, when a
    // plot is on screen (after .pen files were written); nothing when none is shown.
    virtual void refreshHeaderFields() = 0;
};

// A view that shows nothing: for reading and writing .pen files without a window.
class SilentPenImportView : public PenImportView {
public:
    void clearPlotNames() override {}
    void appendPlotName(const std::string&, int) override {}
    void resetDisplay() override {}
    void refreshHeaderFields() override {}
};

}  // namespace talmaro
