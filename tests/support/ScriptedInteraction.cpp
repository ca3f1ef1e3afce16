/*
 * Plays the user's part in tests by answering from queues filled beforehand and writing down what
 * it was asked. Dialog calls add a line to one common record, which lets a test check the order
 * across different kinds of calls, and some also add the bare text to a list of their own. An
 * answer is taken from the front of its queue and removed; an empty queue gives a fixed default,
 * so no call ever blocks.
 */
#include "support/ScriptedInteraction.h"

#include <cstdio>

namespace talmaro::test {

void ScriptedInteraction::message(const std::string& text) {
    calls.push_back("message: " + text);
    messages.push_back(text);
}

int ScriptedInteraction::question(const std::string& text, const std::string& firstButton,
                                  const std::string& secondButton, int focusButton) {
    calls.push_back("question: " + text + " [" + firstButton + "|" + secondButton +
                    "] focus " + std::to_string(focusButton));
    questions.push_back(text);
    // An unscripted question is answered with the first button, whatever button has the focus.
    if (questionAnswers.empty()) return 1;
    int answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

int ScriptedInteraction::choice(const std::string& text, const std::string& firstButton,
                                const std::string& secondButton, const std::string& thirdButton,
                                int focusButton) {
    calls.push_back("choice: " + text + " [" + firstButton + "|" + secondButton + "|" +
                    thirdButton + "] focus " + std::to_string(focusButton));
    // Choices share both the text list and the answer queue with questions, so a test mixing them
    // must queue the answers in the order of the calls.
    questions.push_back(text);
    // Unscripted, the person stays where they are.
    if (questionAnswers.empty()) return 3;
    int answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedInteraction::prompt(const std::string& text, int maxLength) {
    calls.push_back("prompt: " + text + " max " + std::to_string(maxLength));
    prompts.push_back(text);
    if (promptAnswers.empty()) return std::nullopt;
    auto answer = promptAnswers.front();
    promptAnswers.pop_front();
    // Cuts a long answer as a limited entry field would: with a maximum of 3, "abcde" becomes
    // "abc". The length counts bytes, and a queued cancel passes through untouched.
    if (answer && static_cast<int>(answer->size()) > maxLength) answer->resize(maxLength);
    return answer;
}

std::optional<std::string> ScriptedInteraction::selectFile(const FileDialogRequest& request) {
    calls.push_back(std::string(request.save ? "save dialog: " : "open dialog: ") + request.title +
                    " in " + request.folder + " " + request.pattern + " default " +
                    request.defaultName +
                    (request.acceptLabel.empty() ? "" : " button " + request.acceptLabel));
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void ScriptedInteraction::openWaitPanel(const std::string& title) {
    calls.push_back("wait panel open: " + title);
    waitPanelOpen = true;
}

void ScriptedInteraction::setWaitMessage(const std::string& text) {
    calls.push_back("wait message: " + text);
}

void ScriptedInteraction::setWaitTitle(const std::string& title) {
    calls.push_back("wait title: " + title);
}

void ScriptedInteraction::setWaitProgress(double value, double maximum, const std::string& percentText) {
    char buffer[64];
    // %g drops needless zeros, so 3.0 of 10.0 is recorded as "3/10 " followed by the percent text.
    std::snprintf(buffer, sizeof buffer, "%g/%g ", value, maximum);
    calls.push_back("wait progress: " + std::string(buffer) + percentText);
}

bool ScriptedInteraction::waitCancelRequested() {
    if (cancelAnswers.empty()) return false;
    bool answer = cancelAnswers.front();
    cancelAnswers.pop_front();
    // Only a yes is recorded; polls answered with no leave no trace in the calls.
    if (answer) calls.push_back("wait cancel");
    return answer;
}

void ScriptedInteraction::closeWaitPanel() {
    calls.push_back("wait panel close");
    waitPanelOpen = false;
}

// Only the latest state is kept; the cursor does not appear in the calls.
void ScriptedInteraction::setBusyCursor(bool busyNow) { busy = busyNow; }

void ScriptedInteraction::beep() {
    calls.push_back("beep");
    ++beeps;
}

void ScriptedInteraction::processEvents() {}

}  // namespace talmaro::test
