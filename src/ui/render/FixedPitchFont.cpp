#include "ui/render/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace talmaro::ui {

namespace {

// A narrow and a wide letter, a digit, a blank, a point, and the frame characters of the
// numerical report (corners, tees, lines).
const char32_t kSample[] = {U'i', U'W', U'0', U' ',      U'.',      U'\u2500', U'\u2502',
                            U'\u250C', U'\u2510', U'\u2514', U'\u2518', U'\u251C', U'\u2524'};

// Fonts that are monospaced by design, in order of preference. The last is the one the
// program's dependencies install on Linux; Consolas and Courier New serve Windows.
const char* const kKnownMonospaced[] = {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono",
                                        "Consolas", "Courier New"};

QFont chooseFont() {
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (hasEqualAdvances(system)) return system;
    for (const char* family : kKnownMonospaced) {
        QFont candidate = system;
        candidate.setFamily(QString::fromLatin1(family));
        candidate.setStyleHint(QFont::Monospace);
        if (hasEqualAdvances(candidate)) return candidate;
    }
    // Nothing measured right: the generic monospace family is the best left.
    QFont generic = system;
    generic.setFamily(QStringLiteral("monospace"));
    generic.setStyleHint(QFont::Monospace);
    generic.setFixedPitch(true);
    return generic;
}

}  // namespace

bool hasEqualAdvances(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal first = metrics.horizontalAdvance(QString::fromUcs4(kSample, 1));
    if (first <= 0) return false;
    for (char32_t c : kSample) {
        // A character the font lacks would be drawn by another font, with its own width.
        if (!metrics.inFontUcs4(c)) return false;
        const qreal advance = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
        if (std::fabs(advance - first) > first * 1e-3) return false;
    }
    return true;
}

QFont fixedPitchFont() {
    static const QFont chosen = chooseFont();
    return chosen;
}

}  // namespace talmaro::ui
