#pragma once
// The person, as the desktop program meets them: Qt message boxes, questions, prompts,
// file dialogs, the wait panel, the mouse cursor and the beep.
#include <QPointer>
#include <functional>
#include <QWidget>

#include "ui/WaitPanel.h"

#include "common/Interaction.h"


namespace talmaro::ui {

class WaitPanel;

class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtInteraction() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The caption of the wait panel's cancel button, in the current language.
    std::function<std::string()> cancelText;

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
    void setBusyCursor(bool busy) override;
    void beep() override;
    void processEvents() override;

private:
    // Back to the main window after every dialog, so that keys work at once.
    void giveFocusBack();
    QSize fileDialogSize(const QWidget& dialog) const;

    QPointer<QWidget> parent_;
    // Owned by the main window once it exists (its child), so it may be gone before us.
    QPointer<WaitPanel> waitPanel_;
    bool busy_ = false;
};

}  // namespace talmaro::ui
