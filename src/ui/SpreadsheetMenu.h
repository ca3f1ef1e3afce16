#pragma once
// File > Export > Spreadsheet...: the SPREADSHEET dialog, a save dialog (which asks before
// an existing file is replaced), the file written atomically, then a message with what was
// written or why nothing was. The choices of the dialog are remembered in the program's
// settings; until a dialect was chosen, the dialog proposes the one of the person's locale.
#include <QObject>
#include <QString>
#include <functional>

#include <string>

#include "ui/SpreadsheetDialog.h"

class QAction;

namespace talmaro {
class App;
}

namespace talmaro::ui {

class MainWindow;

class SpreadsheetMenu : public QObject {
    Q_OBJECT
public:
    // `run` runs a command the way the window's own callbacks run.
    SpreadsheetMenu(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run);

    QAction* action() const { return action_; }

    // The whole command: dialog, save dialog, writing.
    void exportSpreadsheet();
    // The choices the dialog opens with: the remembered ones and the project on screen (its
    // file, or an entry for it when it is in no file), with what the export leaves out of it.
    SpreadsheetChoices savedChoices() const;
    void remember(const SpreadsheetChoices& choices);
    // Reads the chosen files and writes the table(s) to `path`, then tells the person what
    // was written, or why nothing was; true when the file was written.
    bool writeTo(const QString& path, const SpreadsheetChoices& choices);

    // Tells the person a result (`failed`: a warning); a message box unless a test replaces it.
    std::function<void(const QString& text, bool failed)> tell;

private:
    void retranslate();
    // The name the project on screen that is in no file goes by: its project name, else
    // "logger".
    std::string shownName() const;

    App& app_;
    MainWindow& window_;
    std::function<void(const std::function<void()>&)> run_;
    QAction* action_ = nullptr;
};

}  // namespace talmaro::ui
