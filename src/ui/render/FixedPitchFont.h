#pragma once
// The fixed-pitch font of the plot screens, the legend, the plot-name fields and the printed
// reports, whose tables and frames line up only when every character is equally wide.
//
// The font is chosen by measuring what matters, not by the font's own fixed-pitch flag (which
// Qt reports false for some fonts whose glyphs are all one width, such as Noto Sans Mono): the
// first candidate in which a narrow letter, a wide letter, a digit, a blank and the frame
// characters have the same advance and are drawn by the font itself. The candidates are the
// desktop's fixed-pitch font, then fonts known to be monospaced.
#include <QFont>

namespace talmaro::ui {

// The chosen font at the desktop's fixed-pitch size; measured once per run. Needs a
// QGuiApplication.
QFont fixedPitchFont();

// Whether `font` draws every character of the sample itself, all with one advance.
bool hasEqualAdvances(const QFont& font);

}  // namespace talmaro::ui
