#pragma once
// The two read-only screens about the plot on screen, as the window system shows them: the
// plot info screen INFOSCR and the screen list LISTSCR. Both are modal; each call returns
// when the person has closed the screen. All texts are Latin-1 and laid out for a
// fixed-pitch font. The desktop program implements it with dialogs; tests record the calls.
#include <string>
#include <vector>

namespace talmaro {

class PlotScreensView {
public:
    virtual ~PlotScreensView() = default;
    // INFOSCR with `title`, and `text` (lines ending with line breaks) in its text box
    // INFOSCR_PLOTINFO. Closes on any key or the close box.
    virtual void showPlotInfo(const std::string& title, const std::string& text) = 0;
    // LISTSCR with `title`: the column heading LISTSCR_TEKSTHEADER, the four boxes
    // LISTSCR_PLOTINFO1..4 (lines separated by line breaks) and the list LISTSCR_LIST with
    // one item per row, item d carrying the value d; item 0 selected. Closes on the close box.
    virtual void showPlotList(const std::string& title, const std::string& header,
                              const std::string& info1, const std::string& info2,
                              const std::string& info3, const std::string& info4,
                              const std::vector<std::string>& rows) = 0;
};

}  // namespace talmaro
