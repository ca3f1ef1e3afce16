#pragma once
// A person for tests: answers are queued in advance, every call is recorded in order.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Interaction.h"

namespace talmaro::test {

class ScriptedInteraction : public Interaction {
public:
    // What happened, one line per call, e.g. "message: text", "beep", "question: text".
    std::vector<std::string> calls;
    std::vector<std::string> messages;   // texts of message boxes, in order
    std::vector<std::string> questions;  // texts of questions, in order
    std::vector<std::string> prompts;    // texts of prompts, in order
    int beeps = 0;
    bool busy = false;
    bool waitPanelOpen = false;

    // Answers of question (1 or 2; default 1) and choice (1 to 3; default 3, staying put).
    std::deque<int> questionAnswers;
    std::deque<std::optional<std::string>> promptAnswers;  // default: cancel
    std::deque<std::optional<std::string>> fileAnswers;    // default: cancel
    std::deque<bool> cancelAnswers;                     // default: not cancelled

    void message(const std::string& text) override;
    int question(const std::string& text, const std::string& firstButton,
                 const std::string& secondButton, int focusButton) override;
    int choice(const std::string& text, const std::string& firstButton,
               const std::string& secondButton, const std::string& thirdButton,
               int focusButton) override;
    std::optional<std::string> prompt(const std::string& text, int maxLength) override;
    std::optional<std::string> selectFile(const FileDialogRequest& request) override;
    void openWaitPanel(const std::string& title) override;
    void setWaitTitle(const std::string& title) override;
    void setWaitMessage(const std::string& text) override;
    void setWaitProgress(double value, double maximum, const std::string& percentText) override;
    bool waitCancelRequested() override;
    void closeWaitPanel() override;
    void setBusyCursor(bool busyNow) override;
    void beep() override;
    void processEvents() override;
};

}  // namespace talmaro::test
