// The logger jobs take their steps in order: what is wrong with the command line or a file
// given is said before the logger is reached, so that a plan that does not load never erases it.
#include <gtest/gtest.h>

#include <fstream>

#include "jobs/LoggerJobs.h"
#include "support/AppFixture.h"

namespace talmaro::jobs {
namespace {

// The way to the logger, recording the steps the job took; each step succeeds.
class RecordingAccess : public LoggerAccess {
public:
    explicit RecordingAccess(App& app) : app_(app) {}
    const JobTexts& texts() const override { return texts_; }
    App* prepare() override { return step("prepare") ? &app_ : nullptr; }
    bool lockDataFolder() override { return step("lock"); }
    // No logger on the line.
    bool connect() override {
        step("connect");
        return false;
    }
    std::vector<std::string> steps;

private:
    bool step(const std::string& name) {
        steps.push_back(name);
        return true;
    }
    App& app_;
    EnglishTexts texts_;
};

class LoggerJobsTest : public test::AppFixture {};

TEST_F(LoggerJobsTest, WhatIsWrongIsSaidBeforeTheLoggerIsReached) {
    App& app = startedApp();
    const std::string damaged = home.path() + "/damaged.pla";
    std::ofstream(damaged) << "not a plan";
    struct Case {
        const char* name;
        JobResult (*run)(const JobOptions&, LoggerAccess&);
        JobOptions options;
        JobStatus status;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"identify with an argument", runIdentify, JobOptions({"x"}, {}), JobStatus::wrongUsage, {}},
        {"download without --dir", runDownload, JobOptions({}, {}), JobStatus::wrongUsage, {}},
        {"download into a missing folder", runDownload, JobOptions({}, {{"--dir", home.path() + "/none"}}),
         JobStatus::failed, {}},
        {"send-plan of a plan that does not load", runSendPlan, JobOptions({damaged}, {}), JobStatus::failed,
         {"prepare"}},
        {"send-plan of a missing plan", runSendPlan, JobOptions({home.path() + "/none.pla"}, {}), JobStatus::failed,
         {"prepare"}},
        // The order of a run that gets as far as the port.
        {"identify", runIdentify, JobOptions(), JobStatus::failed, {"prepare", "connect"}},
        {"erase", runErase, JobOptions(), JobStatus::failed, {"prepare", "lock", "connect"}},
        {"download", runDownload, JobOptions({}, {{"--dir", home.path()}}), JobStatus::failed,
         {"prepare", "lock", "connect"}},
    };
    for (const Case& c : cases) {
        RecordingAccess access(app);
        const JobResult result = c.run(c.options, access);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(access.steps, c.steps) << c.name;
        if (c.status != JobStatus::done && c.steps.size() < 2) EXPECT_FALSE(result.messages.empty()) << c.name;
    }
}

TEST_F(LoggerJobsTest, AMissingFolderIsNamed) {
    RecordingAccess access(startedApp());
    const JobResult result = runDownload(JobOptions({}, {{"--dir", home.path() + "/none"}}), access);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0], "No such folder: " + home.path() + "/none");
}

}  // namespace
}  // namespace talmaro::jobs
