#pragma once
// The person at a terminal: messages go to standard error in UTF-8, questions take their
// queued non-interactive answer (the first button unless a verb says otherwise), prompts and
// file dialogs are answered by the verb in advance.
#include <deque>
#include <optional>
#include <string>

#include "common/Interaction.h"

namespace talmaro::cli {

class ConsoleInteraction : public Interaction {
public:
    ConsoleInteraction();
    std::deque<int> questionAnswers;                       // default: first button
    std::deque<std::optional<std::string>> fileAnswers;    // default: cancel
    bool showProgress = false;                             // progress lines on standard error

    void message(const std::string& text) override;
    int question(const std::string& text, const std::string& firstButton,
                 const std::string& secondButton, int focusButton) override;
    std::optional<std::string> prompt(const std::string& text, int maxLength) override;
    std::optional<std::string> selectFile(const FileDialogRequest& request) override;
    void openWaitPanel(const std::string& title) override;
    void setWaitTitle(const std::string& title) override;
    void setWaitMessage(const std::string& text) override;
    void setWaitProgress(double value, double maximum, const std::string& percentText) override;
    // Ctrl-C during a transfer acts as the wait panel's cancel button; another Ctrl-C
    // later ends the program at once.
    bool waitCancelRequested() override;
    void closeWaitPanel() override {}
    void setBusyCursor(bool) override {}
    void beep() override {}
    void processEvents() override {}
};

}  // namespace talmaro::cli
