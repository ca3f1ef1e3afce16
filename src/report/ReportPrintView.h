#pragma once
// What the two printed reports hand to the printer, and the printer as the core sees it.
//
// The numerical report is fixed-pitch text: pages of lines, one char32_t per printed
// character, so that the column layout is simply the string length. Texts that come from the
// language files or the data (Latin-1 bytes) map one to one (code point = byte); the table frame
// is made of the Unicode box-drawing characters (see kFrame in data/NumericalReport.h).
//
// The graphical report is one landscape page: the header block (Latin-1 lines for a
// fixed-pitch font) beside the graph, drawn from a GraphModel by the same painter as the
// screen.
//
// The desktop program implements ReportPrintView with the print dialog, a PDF file being one
// of its printers; tests record the calls.
#include <string>
#include <vector>

#include "view/GraphModel.h"

namespace talmaro {

using ReportLine = std::u32string;
using ReportPage = std::vector<ReportLine>;

// One row of the legend of the printed graph: a curve's colour and what it stands for.
struct PrintLegendEntry {
    Rgb colour = 0;
    std::string text;  // Latin-1
};

struct GraphPrintJob {
    // The lines of the header block in order, empty lines included; Latin-1.
    std::vector<std::string> headerLines;
    // The legend under the header block: one row per curve drawn, in the curves' colours.
    std::vector<PrintLegendEntry> legend;
    // The graph as the screen draws it (no cursor).
    GraphModel graph;
};

// What became of a print.
enum class PrintOutcome {
    printed,        // on the printer, or into the PDF file chosen
    cancelled,      // the person closed the print (or file) dialog without printing
    printerFailed,  // the printer could not be started or reported an error
    fileFailed,     // the PDF file chosen could not be written (an earlier file is kept)
};

// How the window system asks for the printer: `title` for its dialogs (Latin-1), `folder` and
// `pdfFileName` for a PDF file where the person picks one (or no printer exists).
struct PrintRequest {
    std::string title;
    std::string folder;
    std::string pdfFileName;
};

class ReportPrintView {
public:
    virtual ~ReportPrintView() = default;
    // The pages of the numerical report, landscape, one printed page per report page, in the
    // system's fixed-pitch font sized so that the widest line and the longest page fit.
    virtual PrintOutcome printTextPages(const std::vector<ReportPage>& pages,
                                        const PrintRequest& request) = 0;
    // The graphical report on one landscape page.
    virtual PrintOutcome printGraphPage(const GraphPrintJob& job, const PrintRequest& request) = 0;
    // After fileFailed: the PDF file and why it was not written (Latin-1, in the person's
    // language); empty where the view cannot tell.
    virtual std::string fileFailure() const { return {}; }
};

}  // namespace talmaro
