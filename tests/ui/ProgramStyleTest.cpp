// The program's style draws the menu bar's extension arrow itself, and leaves the rest to the
// style under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include "ui/ProgramStyle.h"

namespace talmaro::ui {
namespace {

int inkedPixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return inked;
}

TEST(ProgramStyle, DrawsTheExtensionArrowsAndKeepsTheOtherIcons) {
    ProgramStyle style(QApplication::style()->name());
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QPixmap arrow = style.standardIcon(which).pixmap(16, 16);
        ASSERT_FALSE(arrow.isNull());
        const int inked = inkedPixels(arrow);
        EXPECT_GT(inked, 10);        // two strokes
        EXPECT_LT(inked, 16 * 12);   // not a filled square
    }
    EXPECT_EQ(style.standardIcon(QStyle::SP_DialogOkButton).cacheKey() == 0, false);
    EXPECT_EQ(style.baseStyle()->name(), QApplication::style()->name());
}

}  // namespace
}  // namespace talmaro::ui
