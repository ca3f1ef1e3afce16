#pragma once
// The desktop program in an empty home folder, as on a first start, without the splash wait.
// DesktopFixture builds it; StartedDesktop also starts it up to the main loop.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "common/SystemClock.h"
#include "ui/DesktopApp.h"

namespace talmaro::test {

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        desktop = std::make_unique<ui::DesktopApp>(AppPaths::underHome(home.path().toStdString()),
                                                   std::string(TALMARO_LANG_DIR) + "/..", clock);
        desktop->app().splashSeconds = 0;
    }

    QTemporaryDir home;
    RealClock clock;
    std::unique_ptr<ui::DesktopApp> desktop;
};

class StartedDesktop : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        ASSERT_TRUE(desktop->start());
    }
};

}  // namespace talmaro::test
