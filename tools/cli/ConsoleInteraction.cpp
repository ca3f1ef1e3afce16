/*
 * Carries the Interaction calls to standard error and to answer queues filled beforehand, so that
 * no call waits for input. Constructing the object installs the SIGINT handler, which reaches
 * waitCancelRequested through process-wide atomics. The flag is not reset, so after one Ctrl-C
 * each later poll reports a cancel.
 */
#include "ConsoleInteraction.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "common/FixedText.h"
#include "common/TemporaryFiles.h"

namespace talmaro::cli {

namespace {
void printLine(const std::string& latin1) {
    // Trailing newlines are dropped so that the printed line ends in exactly one.
    std::string text = latin1ToUtf8(latin1);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace

namespace {
std::atomic<bool> interrupted{false};
std::atomic<long> interruptedAt{0};

long monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    return static_cast<long>(now.tv_sec);
}

// The first Ctrl-C cancels the transfer; another one at least two seconds later ends the
// program at once (a signal sent twice in a row, as some tools do, counts once).
extern "C" void onInterrupt(int) {
    // exchange returns the old value, so only the first signal sets the time: after one at second
    // 100, another at 101 is ignored and one at 102 exits.
    if (!interrupted.exchange(true)) {
        interruptedAt = monotonicSeconds();
    } else if (monotonicSeconds() - interruptedAt >= 2) {
        // _exit runs no destructors or atexit handlers, so the temporaries have to go first; 130
        // is 128 plus SIGINT's 2.
        removeOpenTemporaries();
        _exit(130);
    }
}
}  // namespace

ConsoleInteraction::ConsoleInteraction() { std::signal(SIGINT, onInterrupt); }

bool ConsoleInteraction::waitCancelRequested() { return interrupted.load(); }

void ConsoleInteraction::message(const std::string& text) { printLine(text); }

int ConsoleInteraction::question(const std::string& text, const std::string&, const std::string&,
                                 int) {
    int answer = 1;
    if (!questionAnswers.empty()) {
        answer = questionAnswers.front();
        questionAnswers.pop_front();
    }
    (void)text;
    return answer;
}

std::optional<std::string> ConsoleInteraction::prompt(const std::string&, int) { return std::nullopt; }

std::optional<std::string> ConsoleInteraction::selectFile(const FileDialogRequest&) {
    if (fileAnswers.empty()) return std::nullopt;
    // A queued nullopt is a cancel too, and is used up like a path.
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void ConsoleInteraction::openWaitPanel(const std::string& title) {
    if (showProgress) printLine(title);
}

void ConsoleInteraction::setWaitMessage(const std::string& text) {
    if (showProgress) printLine(text);
}

void ConsoleInteraction::setWaitTitle(const std::string& title) {
    if (showProgress) printLine(title);
}

void ConsoleInteraction::setWaitProgress(double, double, const std::string&) {}

}  // namespace talmaro::cli
