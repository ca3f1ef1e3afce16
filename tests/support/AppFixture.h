#pragma once
// An application object on a fresh home folder, with a scripted person, a fake clock and a
// shell that records what the start-up asked of the window system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPorts.h"
#include "support/ScriptedInteraction.h"
#include "support/TestHome.h"

namespace talmaro::test {

class RecordingShell : public ShellView {
public:
    std::vector<std::string> calls;
    bool windowLoads = true;
    void showSplash(const std::string& releaseText) override { calls.push_back("splash " + releaseText); }
    bool loadMainWindow() override {
        calls.push_back("load main");
        return windowLoads;
    }
    void waitSplash(double secondsLeft) override { calls.push_back("wait " + std::to_string(secondsLeft)); }
    void closeSplash() override { calls.push_back("close splash"); }
};

class AppFixture : public ::testing::Test {
protected:
    AppFixture() : paths(AppPaths::underHome(home.path())) { ports.clock = &clock; }

    // A new application object (as at a new start of the program).
    App& newApp() {
        app = std::make_unique<App>(person, shell, clock, ports, paths, deliveredDir);
        return *app;
    }
    App& startedApp() {
        newApp();
        EXPECT_TRUE(app->startUp());
        return *app;
    }

    TestHome home;
    std::string deliveredDir = std::string(TALMARO_LANG_DIR) + "/..";
    AppPaths paths;
    ScriptedInteraction person;
    RecordingShell shell;
    FakeClock clock;
    FakeSerialPorts ports;
    std::unique_ptr<App> app;
};

}  // namespace talmaro::test
