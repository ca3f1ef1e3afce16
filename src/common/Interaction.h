#pragma once
// The one narrow channel through which the core speaks with a person.
//
// The desktop program implements it with Qt dialogs, talmaro-cli with the console and the
// tests with a scripted fake (answers queued in advance, every call recorded). Every text
// passed through it is Latin-1, as the language files are; implementations convert for
// display. Texts are shown as data, never used as a format.
#include <optional>
#include <string>

namespace talmaro {

// Title of every message box, question and prompt of the program.
inline const std::string kMessageTitle = "  Korvan Talmaro  ";

struct FileDialogRequest {
    std::string title;        // dialog title (Latin-1)
    std::string folder;       // folder the dialog starts in
    std::string pattern;      // file pattern, e.g. "*.pen"
    std::string defaultName;  // proposed file name (save dialogs)
    bool save = false;        // save dialog (true) or open dialog (false)
    std::string acceptLabel;  // caption of the accept button (Latin-1); empty: the usual one
};

class Interaction {
public:
    virtual ~Interaction() = default;

    // Message box with the program title and one OK button.
    virtual void message(const std::string& text) = 0;
    // Two-button question; returns 1 for the first button, 2 for the second.
    // focusButton (1 or 2) names the button that has the initial keyboard focus.
    virtual int question(const std::string& text, const std::string& firstButton,
                         const std::string& secondButton, int focusButton) = 0;
    // Three-button question; returns 1, 2 or 3 for the button chosen. The third button is the
    // one that changes nothing: Escape and the box's close button choose it. focusButton
    // names the button with the initial focus. Where only two buttons can be shown, the
    // first and the third are (the default here).
    virtual int choice(const std::string& text, const std::string& firstButton,
                       const std::string& secondButton, const std::string& thirdButton,
                       int focusButton) {
        (void)secondButton;
        return question(text, firstButton, thirdButton, focusButton == 3 ? 2 : 1) == 1 ? 1 : 3;
    }
    // Prompt box with an answer field of at most maxLength characters. An empty
    // optional means the user cancelled; an empty string is an empty answer.
    virtual std::optional<std::string> prompt(const std::string& text, int maxLength) = 0;
    // File selection; an empty optional means the user cancelled.
    virtual std::optional<std::string> selectFile(const FileDialogRequest& request) = 0;

    // Modal wait panel: message line, progress bar, percentage text and a cancel button
    // that the caller polls.
    virtual void openWaitPanel(const std::string& title) = 0;
    virtual void setWaitTitle(const std::string& title) = 0;
    virtual void setWaitMessage(const std::string& text) = 0;
    virtual void setWaitProgress(double value, double maximum, const std::string& percentText) = 0;
    virtual bool waitCancelRequested() = 0;
    virtual void closeWaitPanel() = 0;

    virtual void setBusyCursor(bool busy) = 0;
    virtual void beep() = 0;
    // Let pending drawing and input events run (keeps the window alive in long work).
    virtual void processEvents() = 0;
};

}  // namespace talmaro
