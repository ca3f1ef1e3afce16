/*
 * Builds the application object that a command-line run works in, and finds the program's own
 * folder and files. prepare() settles the private data file, the serial ports and the language,
 * then creates the App and its translation; the destructor takes the App down before removing that
 * file. A verb sets `ports` and `changesDataFolder` before prepare(), which acts on both. The free
 * functions need no session, and translationBeforeSession() shares the language lookup and the
 * folder search with prepare().
 */
#include "HeadlessSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "common/FixedText.h"
#include "common/TemporaryFiles.h"
#include "common/WordFile.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "jobs/AnalysisChoice.h"
#include "settings/LanguageFile.h"
#include "settings/Preferences.h"

namespace talmaro::cli {

namespace {

// No serial ports at all: verbs that do not talk to the logger.
class NoSerialPorts : public SerialPorts {
public:
    // Opening fails and isOpen() stays false, so the other answers are those of a closed port with
    // nothing waiting. The -1 of readByte() lies outside 0 to 255 and cannot be taken for a byte.
    bool open(int, const LineSettings*) override { return false; }
    void close(int) override {}
    bool isOpen(int) const override { return false; }
    int bytesWaiting(int) override { return 0; }
    int readByte(int) override { return -1; }
    bool writeByte(int, std::uint8_t) override { return false; }
    void flushQueues(int) override {}
    void setTimeout(int, double) override {}
    int modemStatus(int) override { return 0; }
    bool waitForMoreData(int, int, double) override { return false; }
};

// The first candidate holding lang/en.txt wins. When none does, the first candidate is returned
// all the same, so the caller gets a path to work with but no promise that it exists.
std::string deliveredFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (const std::optional<fs::path> folder = programFolder()) {
        const std::vector<fs::path> candidates = deliveredFolderCandidates(*folder);
        // The error_code overload makes a candidate that cannot be examined count as absent
        // instead of throwing.
        for (const fs::path& candidate : candidates)
            if (fs::exists(candidate / "lang" / "en.txt", error)) return candidate.string();
        return candidates.front().string();
    }
    // Without a program folder the path is relative to the working directory.
    return "../share/talmaro";
}

// prepare() puts the process number between these two, and the clean-up below recognises files by
// the same pair; change them together.
constexpr const char* kPrivateDataPrefix = "PROJDATA-cli-";
constexpr const char* kPrivateDataSuffix = ".TMP";

// The working files of runs that were killed before they could remove their own.
void removePrivateDataFilesOfEndedRuns(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so nothing is removed and the run
    // goes on.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t prefix = std::char_traits<char>::length(kPrivateDataPrefix);
        const std::size_t suffix = std::char_traits<char>::length(kPrivateDataSuffix);
        // The prefix has 13 characters and the suffix 4, so a name needs at least 18 to hold a
        // digit. PROJDATA-cli-4711.TMP has 21 and leaves "4711".
        if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrivateDataPrefix) != 0 ||
            name.compare(name.size() - suffix, suffix, kPrivateDataSuffix) != 0)
            continue;
        const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
        // Nine digits at most keep std::stol within a 32-bit long, so it cannot throw
        // out_of_range; names with anything but digits are not this program's pattern.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        if (!processHasEnded(std::stol(digits))) continue;
        std::error_code ignored;
        fs::remove(entry.path(), ignored);
    }
}

// The position in LANGUAGE_CODES is also the number kept in Preferences::language. The comparison
// is exact, so "EN" does not match "en".
std::optional<int> languageIndex(const std::string& code) {
    for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i)
        if (code == LANGUAGE_CODES[i]) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

HeadlessSession::HeadlessSession() : noPorts_(std::make_unique<NoSerialPorts>()) {}

HeadlessSession::~HeadlessSession() {
    // The App goes first, so that it no longer exists when its data file is deleted.
    app_.reset();
    if (!privateDataFile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(privateDataFile_, ignored);
        releaseTemporary(privateDataFile_);
    }
}

bool HeadlessSession::prepare(const CommandLine& command) {
    AppPaths paths = AppPaths::underHome(AppPaths::homeFolder());
    // A run that only reads keeps its private data file out of the data folder.
    std::error_code error;
    std::filesystem::path scratch = paths.tempDir;
    if (!changesDataFolder) scratch = std::filesystem::temp_directory_path(error);
    // `error` can only be set by the temporary folder lookup above; the run then falls back to
    // PenTemp.
    if (error) scratch = paths.tempDir;
    removePrivateDataFilesOfEndedRuns(scratch.string());
    // The process number keeps runs that are active at the same time apart, and lets a later run
    // tell whether the owner of a leftover file has ended.
    privateDataFile_ = (scratch / (kPrivateDataPrefix + std::to_string(::getpid()) + kPrivateDataSuffix)).string();
    holdTemporary(privateDataFile_);
    paths.projectDataFilePath = privateDataFile_;
    // Stays empty without --lang, which tells the App's preparation that there is no override.
    std::optional<int> language;
    if (command.hasOption("--lang")) {
        language = languageIndex(command.option("--lang"));
        if (!language) {
            std::fprintf(stderr, "Unknown language: %s (use en, de, nl, fr or es)\n",
                         command.option("--lang").c_str());
            return false;
        }
    }
    // The ports are chosen here, once: setting `ports` after this has no effect on the App. It
    // gets the changed `paths`, so the private file must be in them by now.
    app_ = std::make_unique<App>(person_, *this, clock_, ports ? *ports : *noPorts_, paths,
                                 deliveredFolder());
    if (!(changesDataFolder ? app_->prepareHeadless(language) : app_->prepareReadOnly(language))) {
        person_.message("Error in file system, programm aborted, please call your local dealer! (1)\n");
        return false;
    }
    const int chosen = app_->preferences.language;
    // A stored number outside 0 to 4 would index past the language codes, so it selects entry 0
    // instead.
    translation_ = CliTranslation(app_->deliveredDir,
                                  LANGUAGE_CODES[static_cast<size_t>(chosen >= 0 && chosen <= 4 ? chosen : 0)]);
    app_->analysis.texts = translation_.analysisTexts();
    if (app_->analysisSettingsDamaged) {
        // Reported once: the file has been written again with the values in use.
        std::fprintf(stderr, "%s\n",
                     cliFill(translation_.text(QT_TRANSLATE_NOOP("talmaro-cli",
                                 "The analysis settings (%1) were damaged; defaults are used where they were.")),
                             {app_->analysisSettingsPath()})
                         .c_str());
    }
    return true;
}

bool knownLanguage(const std::string& code) { return languageIndex(code).has_value(); }

CliTranslation translationBeforeSession(const std::string& code) {
    // -1 stands for "not named or not known" and leads to the stored preference; an unreadable
    // preferences file gives 0.
    int language = languageIndex(code).value_or(-1);
    if (language < 0) {
        Preferences stored;
        const AppPaths paths = AppPaths::underHome(AppPaths::homeFolder());
        language = readPreferencesFile(paths.defaultsFilePath, stored, buildFileHeader(kDefaultsHeaderText))
                       ? stored.language
                       : 0;
    }
    // The stored number comes from a file and may be out of range: 3 is used as it is, 9 becomes
    // 0.
    if (language < 0 || language > 4) language = 0;
    return CliTranslation(deliveredFolder(), LANGUAGE_CODES[static_cast<size_t>(language)]);
}

std::optional<std::filesystem::path> programFolder() {
    namespace fs = std::filesystem;
#if defined(_WIN32)
    wchar_t path[MAX_PATH];
    // GetModuleFileNameW returns 0 on failure and the buffer size when the path was cut off, so
    // both ends are excluded.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return fs::path(path).parent_path();
#else
    std::error_code error;
    // Linux keeps this link to the running executable; where it cannot be read, the function
    // returns nothing.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    return std::nullopt;
}

std::vector<std::string> programFileCandidates(const char* environment, const char* fileName,
                                               const char* installedPath) {
    namespace fs = std::filesystem;
    const char* named = std::getenv(environment);
    // A variable set to an empty text counts as not set. Otherwise its value is the sole
    // candidate, with no fallback if that file fails.
    if (named != nullptr && *named != '\0') return {named};
    const fs::path folder = programFolder().value_or(fs::current_path());
    // lexically_normal() works on the text alone: /opt/bin with ../lib/m.so gives /opt/lib/m.so,
    // without looking at the disk or following links.
    return {(folder / fileName).string(), (folder / installedPath).lexically_normal().string()};
}

}  // namespace talmaro::cli
