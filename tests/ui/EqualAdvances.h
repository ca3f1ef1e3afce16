#pragma once
// What a fixed-pitch table needs of its font, measured as it will be drawn: a run of narrow
// letters, wide letters, digits and frame characters all take the same width (on `device`,
// or on the screen when none is given). Qt's own fixed-pitch flag is no proof: it is false for
// some fonts whose glyphs are all one width.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace talmaro::test {

inline ::testing::AssertionResult equalAdvances(const QFont& font, QPaintDevice* device = nullptr) {
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QString runs[] = {QString(10, QLatin1Char('i')), QString(10, QLatin1Char('W')),
                            QString(10, QLatin1Char('0')), QString(10, QChar(0x2500)),
                            QString(10, QChar(0x2502)),    QString(10, QChar(0x253C))};
    const qreal width = metrics.horizontalAdvance(runs[0]);
    for (const QString& run : runs) {
        const qreal w = metrics.horizontalAdvance(run);
        if (std::fabs(w - width) > width * 0.002)
            return ::testing::AssertionFailure()
                   << font.family().toStdString() << ": \"" << run.left(1).toStdString() << "\" x10 is "
                   << w << " wide, \"i\" x10 " << width;
    }
    return ::testing::AssertionSuccess() << font.family().toStdString();
}

}  // namespace talmaro::test
