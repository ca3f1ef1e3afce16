/*
 * Carries out the four logger verbs through the App object that LoggerAccess hands over. Each run
 * function checks its arguments before it touches that object, then goes through prepare(), the
 * data folder lock (not for identify) and connect(), and stops at the first step that returns
 * false. The link and the data file belong to the App, so a function that opens the data file or
 * ends a session does so on shared state and tidies up before it returns.
 */
#include "jobs/LoggerJobs.h"

#include <filesystem>

#include "common/FixedText.h"
#include "data/PenFile.h"
#include "jobs/AnalysisChoice.h"
#include "plan/PlanFile.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

JobResult usage(const JobDeclaration& job) { return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(job)); }

// A step of the way to the logger failed: it has said why.
JobResult toldAlready() {
    // No message is added, since the person would otherwise read the same failure twice.
    JobResult result;
    result.status = JobStatus::failed;
    return result;
}

// The first blank-delimited word of a project name, safe as a file name.
std::string fileWord(const std::string& projectName) {
    // Leading blanks are skipped and the first blank after a letter ends the word: "  North 7"
    // gives "North", and "a.b/c" gives "a_b_c".
    std::string word;
    for (char c : projectName) {
        if (c == ' ') {
            if (word.empty()) continue;
            break;
        }
        // Where char is signed, a Latin-1 letter such as 0xE9 is negative and would count as below
        // 32; the unsigned value keeps it in the name.
        const auto byte = static_cast<unsigned char>(c);
        word += (byte < 32 || c == '/' || c == '\\' || c == ':' || c == '.') ? '_' : c;
    }
    // A name that is empty or all blanks leaves no word, and the file still needs a name.
    return word.empty() ? "project" : word;
}

// DIR/NAME.pen, or NAME-2.pen, NAME-3.pen ... when that exists already.
std::string freePath(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    // With an error code exists() does not throw; it returns false on an error, so the path is
    // taken and the write that follows meets the problem.
    std::error_code error;
    for (int n = 1;; ++n) {
        const fs::path path = fs::path(dir) / (n == 1 ? name + ".pen" : name + "-" + std::to_string(n) + ".pen");
        if (!fs::exists(path, error)) return path.string();
    }
}

}  // namespace

std::vector<OptionDeclaration> loggerPortOptions() {
    return {valueOption("--port", "N", "the port of the logger", "the stored port"),
            valueOption("--device", "PATH", "the serial device of the port (instead of the port table's)")};
}

const JobDeclaration& identifyJob() {
    static const JobDeclaration job{"identify", "", "print the logger's serial number and status", loggerPortOptions()};
    return job;
}

const JobDeclaration& downloadJob() {
    static const JobDeclaration job{
        "download", "--dir DIR", "read every project from the logger into DIR, one .pen file each",
        joined({valueOption("--dir", "DIR", "the folder the .pen files go into")}, loggerPortOptions())};
    return job;
}

const JobDeclaration& eraseJob() {
    static const JobDeclaration job{"erase", "", "clear the logger memory (asks nothing)", loggerPortOptions()};
    return job;
}

const JobDeclaration& sendPlanJob() {
    static const JobDeclaration job{"send-plan", "IN.pla",
                                    "erase the logger and send it the plan, as Send plan does (asks nothing)",
                                    loggerPortOptions()};
    return job;
}

JobResult runIdentify(const JobOptions& options, LoggerAccess& logger) {
    if (!options.arguments().empty()) return usage(identifyJob());
    App* app = logger.prepare();
    if (app == nullptr || !logger.connect() || !app->logger.requestIdentity()) return toldAlready();
    JobResult result;
    result.output = latin1ToUtf8(app->logger.statusText().substr(1));
    return result;
}

JobResult runDownload(const JobOptions& options, LoggerAccess& logger) {
    if (!options.arguments().empty() || !options.has("--dir")) return usage(downloadJob());
    const std::string dir = options.value("--dir");
    std::error_code error;
    // Checked before prepare(), so a mistyped folder ends the job before any contact with the
    // logger.
    if (!std::filesystem::is_directory(dir, error))
        return JobResult::failure(fillIn(logger.texts().text(QT_TRANSLATE_NOOP("talmaro-cli", "No such folder: %1")), {dir}));
    App* app = logger.prepare();
    if (app == nullptr || !logger.lockDataFolder() || !logger.connect()) return toldAlready();
    logger.showProgress();
    if (!app->logger.readLoggerData()) return toldAlready();
    ProjectDataFile& data = app->dataFile;
    JobResult result;
    // An empty logger is a success with the count 0, and the data file is not opened for it.
    if (data.dataProjectCount() == 0) return result.counted("projects", 0);
    if (!data.openDataFile(DataFileMode::read)) return JobResult::failure(uiMessage(app->texts[112]));
    long written = 0;
    for (int n = 1; n <= data.dataProjectCount(); ++n) {
        // Project numbers start at 1. The header has to be read first, because the file name on
        // the next line comes from currentHeader.
        data.readHeader(n);
        // Each file is on the disk before the next name is sought, so two projects called "North"
        // become North.pen and North-2.pen, and a repeated download replaces nothing.
        const std::string path = freePath(dir, fileWord(data.currentHeader.projectName));
        if (writePenFile(path, data, n, app->loggerSerialNumber).ok()) {
            result.output += path + "\n";
            ++written;
        } else {
            // One project that cannot be written does not stop the others: the status stays
            // failed, while the output and the count cover just the files written.
            result.status = JobStatus::failed;
            result.say(uiMessage(app->texts[111]));
        }
    }
    data.close();
    return result.counted("projects", written);
}

JobResult runErase(const JobOptions& options, LoggerAccess& logger) {
    if (!options.arguments().empty()) return usage(eraseJob());
    App* app = logger.prepare();
    if (app == nullptr || !logger.lockDataFolder() || !logger.connect()) return toldAlready();
    const bool erased = app->logger.eraseLoggerMemory(true);
    // Sent whether or not the erase succeeded, which is why the outcome is kept in `erased` and
    // looked at afterwards.
    app->link.sendSessionEnd();
    if (!erased) return toldAlready();
    return JobResult().say(uiMessage(app->texts[119]));
}

JobResult runSendPlan(const JobOptions& options, LoggerAccess& logger) {
    if (options.arguments().size() != 1) return usage(sendPlanJob());
    App* app = logger.prepare();
    if (app == nullptr) return toldAlready();
    const PlanLoadResult loaded = loadPlanFile(options.arguments().front(), app->planHeader, app->plan);
    if (loaded != PlanLoadResult::loaded) return JobResult::failure(uiMessage(app->texts[planLoadUiText(loaded)]));
    // The menu offers Send plan only with a plan project: an empty plan would only erase.
    if (app->plan.projectCount < 1)
        return JobResult::failure(logger.texts().text(QT_TRANSLATE_NOOP("talmaro-cli", "The plan has no projects; nothing was sent.")));
    if (!logger.lockDataFolder() || !logger.connect()) return toldAlready();
    logger.showProgress();
    // The && keeps the order: the plan is uploaded only once the erase has succeeded.
    const bool sent = app->logger.eraseLoggerMemory(false) && app->uploadPlan();
    // The port is reopened after success and failure alike, so this stands before the test of
    // `sent`.
    app->link.reopenPort(app->preferences.comPort);
    if (!sent) return JobResult::failure(uiMessage(app->texts[197]));
    return JobResult().counted("projects", app->plan.projectCount);
}

}  // namespace talmaro::jobs
