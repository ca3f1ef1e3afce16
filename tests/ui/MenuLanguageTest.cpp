// The menus the program adds to the logger's own (File > Export, File > Recent files) take
// their titles in the language chosen while the program runs, and back again.
#include <gtest/gtest.h>

#include <QMenu>

#include "ExampleDesktop.h"

namespace talmaro::ui {
namespace {

class MenuLanguageTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override {
        choose(0);
        desktop.reset();
    }
    // The language chosen as Options > Language does, and the window told (the application
    // passes the change on to its windows as a second posted event).
    void choose(int language) {
        desktop->app().preferences.language = language;
        pass();
        QApplication::processEvents();
    }
    QString titleOf(const char* menu) const { return desktop->window()->findChild<QMenu*>(menu)->title(); }
};

TEST_F(MenuLanguageTest, AddedMenuTitlesFollowTheChosenLanguage) {
    const struct {
        int language;
        const char* exportTitle;
        const char* recentTitle;
    } cases[] = {{3, "Exporter", "Fichiers récents"}, {1, "Exportieren", "Zuletzt geöffnet"}, {0, "Export", "Recent files"}};
    for (const auto& c : cases) {
        choose(c.language);
        EXPECT_EQ(titleOf("EXPORT"), QString::fromUtf8(c.exportTitle)) << c.language;
        EXPECT_EQ(titleOf("RECENT_FILES"), QString::fromUtf8(c.recentTitle)) << c.language;
    }
}

}  // namespace
}  // namespace talmaro::ui
