#include "ConsoleInteraction.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "common/FixedText.h"

namespace talmaro::cli {

namespace {
void printLine(const std::string& latin1) {
    std::string text = latin1ToUtf8(latin1);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace

namespace {
std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int) {
    interrupted = true;
    std::signal(SIGINT, SIG_DFL);  // the next Ctrl-C ends the program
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
