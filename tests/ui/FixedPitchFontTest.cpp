// The font of the tables, names and reports: chosen by the widths it draws, so that it lines
// up on whatever fonts the desktop has (scripts/install-deps installs those of a typical
// Debian desktop, Noto Sans Mono among them, which Qt does not flag as fixed pitch).
#include "ui/render/FixedPitchFont.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "ui/EqualAdvances.h"

namespace talmaro::ui {
namespace {

TEST(FixedPitchFont, TheChosenFontSetsLettersDigitsAndFramesInOneWidth) {
    const QFont font = fixedPitchFont();
    EXPECT_TRUE(test::equalAdvances(font));
    EXPECT_TRUE(hasEqualAdvances(font));
}

TEST(FixedPitchFont, AProportionalFontIsRefused) {
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setStyleHint(QFont::SansSerif);
    ASSERT_FALSE(test::equalAdvances(proportional)) << "the machine has no proportional font";
    EXPECT_FALSE(hasEqualAdvances(proportional));
}

// The monospaced families of a desktop are taken, whatever their fixed-pitch flag says.
TEST(FixedPitchFont, TheMonospacedFamiliesOfADesktopAreTaken) {
    for (const char* family : {"DejaVu Sans Mono", "Noto Sans Mono"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
        const QFont font{QString::fromLatin1(family)};
        EXPECT_TRUE(hasEqualAdvances(font)) << family;
    }
}

}  // namespace
}  // namespace talmaro::ui
