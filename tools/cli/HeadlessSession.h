#pragma once
// The application object without a window, prepared as the desktop program's start-up does
// (folders, delivered files, preferences, language). Its project data file is a private file
// of this run in PenTemp, so a desktop program running at the same time keeps its own.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CliTranslation.h"
#include "ConsoleInteraction.h"
#include "Verbs.h"
#include "app/App.h"
#include "common/SystemClock.h"
#include "link/SerialPorts.h"

namespace talmaro::cli {

class HeadlessSession : public ShellView {
public:
    HeadlessSession();
    ~HeadlessSession() override;

    // Prepares the data root and reads the language (--lang overrides it for this run).
    // False (after printing why) when the program cannot run.
    bool prepare(const CommandLine& command);
    App& app() { return *app_; }
    ConsoleInteraction& person() { return person_; }
    // The translation of newer texts into the session's language (after prepare()).
    const CliTranslation& translation() const { return translation_; }


    // ShellView: nothing to show.
    void showSplash(const std::string&) override {}
    bool loadMainWindow() override { return true; }
    void waitSplash(double) override {}
    void closeSplash() override {}

    // Set by a verb that talks to the logger.
    SerialPorts* ports = nullptr;
    // Set by a verb that changes the data folder (the logger's): its run prepares the folder
    // as the desktop program's start-up does. Every other run only reads what is there.
    bool changesDataFolder = false;

private:
    ConsoleInteraction person_;
    RealClock clock_;
    std::unique_ptr<SerialPorts> noPorts_;
    std::unique_ptr<App> app_;
    CliTranslation translation_;
    std::string privateDataFile_;
};

// The folder of the running program; nothing when the system does not say.
std::optional<std::filesystem::path> programFolder();

// Where a file that belongs to the program (a module) is looked for:
// only where the environment variable names it, when it does; else beside the program (a
// build tree), then at `installedPath` from the program's folder (once installed).
std::vector<std::string> programFileCandidates(const char* environment, const char* fileName,
                                               const char* installedPath);

// Whether `code` is a language the program speaks (en, de, nl, fr, es).
bool knownLanguage(const std::string& code);
// The translation of a run before its session is prepared (to say what is wrong with its
// command line): the language `code` names when it is known, else the stored one, else
// English. Reads the preferences file, if there is one, and changes nothing.
CliTranslation translationBeforeSession(const std::string& code);


}  // namespace talmaro::cli
