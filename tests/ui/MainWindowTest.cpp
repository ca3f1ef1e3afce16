// The desktop program started offscreen in an empty home folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeySequence>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "common/SystemClock.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "ui/DesktopApp.h"
#include "ui/DesktopFixture.h"
#include "ui/MainWindow.h"
#include "ui/SplashPanel.h"

namespace talmaro::ui {
namespace {

using DesktopStart = test::DesktopFixture;

// A menu label without its mnemonic marker.
std::string plain(QString text) {
    // "&&" is Qt's escape for a literal ampersand, so it is parked as character 1 before the
    // single markers go. "&Cut && Paste" becomes "Cut \1 Paste" and then "Cut & Paste"; removing
    // '&' first would lose both.
    text.replace("&&", QString(QChar(1)));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text.toStdString();
}

TEST_F(DesktopStart, FirstStartShowsTheMainWindowWithTheLanguageTexts) {
    // ASSERT rather than EXPECT, because the code below uses the window that start() has to
    // provide.
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "MAIN");
    EXPECT_EQ(window->windowTitle(), "  Korvan Talmaro    6.08");
    EXPECT_TRUE(window->menuBar()->isEnabled());

    const App& app = desktop->app();
    QAction* load = window->menuAction(menu::LOAD);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(plain(load->text()), app.texts[143]);
    EXPECT_EQ(load->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(window->menuAction(menu::GRID)->isChecked());
    EXPECT_TRUE(window->menuAction(menu::ENGELS)->isChecked());
    EXPECT_FALSE(window->menuAction(menu::RESULTS)->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>("MAIN_SONDEXSTATUS")->isVisible());

    const std::string data = home.path().toStdString() + "/Korvan Talmaro 6 Data";
    // file_size() throws when the file is missing, so these two checks also prove that start()
    // created both files, the second one empty.
    EXPECT_EQ(std::filesystem::file_size(data + "/PenSettings/SONDEX.DFT"), 200u);
    EXPECT_EQ(std::filesystem::file_size(data + "/PenTemp/PROJDATA.TMP"), 0u);

    // Pictures are written only when the variable is set. The folder must exist already, since
    // save() creates none.
    if (const char* shots = std::getenv("TALMARO_SCREENSHOTS")) {
        window->resize(1180, 780);
        // Lets the layout settle at the new size before the window is drawn into the picture.
        QApplication::processEvents();
        window->grab().save(QString(shots) + "/main-window.png");
        SplashPanel splash("Version   6.08");
        splash.grab().save(QString(shots) + "/splash.png");
    }
}

TEST_F(DesktopStart, TheCloseBoxEndsTheProgramLikeLeave) {
    ASSERT_TRUE(desktop->start());
    // Nothing is loaded here and nothing would answer a modal box, so close() has to end the
    // program without asking.
    desktop->window()->close();
    EXPECT_TRUE(desktop->finished());
    EXPECT_TRUE(desktop->app().quitRequested);
}

// Downloaded data that are not saved: the close box asks one question with three answers;
// Escape stays, a cancelled save dialog asks again, and the program stays open or ends as
// the person chooses.
TEST_F(DesktopStart, TheCloseBoxWithUnsavedDataAsksSaveQuitOrCancel) {
    ASSERT_TRUE(desktop->start());
    App& app = desktop->app();
    ASSERT_TRUE(app.dataFile.openDataFile(DataFileMode::write));
    // Binary mode keeps the line ends of the file as they are on every platform.
    std::ifstream in(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen",
                     std::ios::binary);
    SilentPenImportView view;
    ASSERT_EQ(readPenFile(in, app.dataFile, view, nullptr), kPenReadOk);
    app.dataFile.close();
    // One project in the directory and dataSaved false together make up the state "downloaded but
    // not saved" that the close box asks about.
    app.dataFile.directory().setDataProjectCount(1);
    app.dataSaved = false;

    // Each modal box in turn: a save dialog is cancelled; a question box gets the next
    // answer, a button's text or "Esc" for the Escape key.
    std::vector<std::string> seen;
    // Both lists are declared before the timer, so they outlive the callback that holds them by
    // reference.
    std::vector<std::string> answers;
    // close() does not return while a modal box is open, so the answers must come from a timer
    // that fires inside the box's own event loop. It repeats because one close() can open several
    // boxes in turn.
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal widget the pointer is null; qobject_cast then gives null in both branches
        // and the tick does nothing.
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back("dialog");
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Any count other than three is recorded under the other label, so a box with the
            // wrong buttons fails the comparison of the sequence.
            seen.push_back(box->buttons().size() == 3 ? "choice" : "two buttons");
            if (answers.empty()) return;
            // A copy, since the erase below would leave a reference to the front element dangling.
            const std::string wanted = answers.front();
            answers.erase(answers.begin());
            if (wanted == "Esc") {
                // QMessageBox reacts to Escape only if it has an escape button, so this answer
                // also proves that the box has one.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text().toStdString() == wanted) button->click();
        }
    });
    timer.start();
    answers = {"Esc"};
    desktop->window()->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"choice"}));
    EXPECT_FALSE(desktop->finished());

    seen.clear();
    // Two answers serve three boxes, because the file dialog is rejected without taking one: save
    // gives "choice", the cancelled dialog "dialog", and the repeated question "choice" again.
    answers = {app.texts[120], app.texts[160]};  // save, then (dialog cancelled) stay
    desktop->window()->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"choice", "dialog", "choice"}));
    EXPECT_FALSE(desktop->finished());
    EXPECT_TRUE(desktop->window()->isVisible());

    seen.clear();
    answers = {app.texts[122]};  // quit without saving
    desktop->window()->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"choice"}));
    EXPECT_TRUE(desktop->finished());
}

TEST_F(DesktopStart, ChoosingALanguageRelabelsTheMenus) {
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    // Kept as a copy, because the same action carries the new label after the trigger.
    const std::string english = plain(window->menuAction(menu::FILES)->text());
    window->menuAction(menu::DUITS)->trigger();
    // No event loop is run here between the trigger and the checks, so the change must be complete
    // when trigger() returns.
    EXPECT_EQ(desktop->app().preferences.language, 1);
    EXPECT_TRUE(window->menuAction(menu::DUITS)->isChecked());
    EXPECT_FALSE(window->menuAction(menu::ENGELS)->isChecked());
    EXPECT_NE(plain(window->menuAction(menu::FILES)->text()), english);
    // Differing from the old label is not enough; it must be the text of the language now loaded.
    EXPECT_EQ(plain(window->menuAction(menu::FILES)->text()), desktop->app().texts[133]);
}

// Alt+letter reaches every menu and item: within one menu no two labels share a mnemonic,
// in every language.
// The items the newer features add (Export > GIS..., Analysis..., Field map..., Compare...)
// have letters too, none used twice within a menu, in every language.
TEST_F(DesktopStart, EveryItemOfEveryMenuHasItsOwnMnemonicInEveryLanguage) {
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    for (int language = 0; language < 5; ++language) {
        desktop->app().setLanguage(language);
        desktop->pass(std::nullopt);
        // The search is recursive, so submenus are checked too, including menus that the program
        // adds outside its own menu table.
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            // Its items are file names numbered when the menu opens, not texts of a language.
            if (menu->objectName() == "RECENT_FILES") continue;
            std::set<QChar> used;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->text().isEmpty()) continue;
                const QString text = action->text();
                // The replacement has the same length, so the position also holds in the original:
                // in "A && &B" the marker is found at 5 and text[6] is 'B'.
                const int at = QString(text).replace("&&", "__").indexOf('&');
                if (at < 0) {
                    // A label may lack a mnemonic only if labels earlier in the menu have taken
                    // each of its letters and digits.
                    for (const QChar c : text)
                        EXPECT_TRUE(!c.isLetterOrNumber() || used.count(c.toLower()))
                            << language << " " << text.toStdString();
                    continue;
                }
                // insert() reports false for a letter already present. Lower case makes "F" and
                // "f" count as the same key.
                EXPECT_TRUE(used.insert(text[at + 1].toLower()).second)
                    << language << " " << menu->title().toStdString() << ": " << text.toStdString();
            }
        }
    }
    // Back to the first language, so that tests run later in the same process do not start in the
    // last one.
    desktop->app().setLanguage(0);
    desktop->pass(std::nullopt);
}

TEST_F(DesktopStart, EveryMenuHasItsOwnMnemonicsInEveryLanguage) {
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    for (int language = 0; language < 5; ++language) {
        desktop->app().setLanguage(language);
        window->sync();
        // Keyed by parent, since a letter need only be unique among the entries of one menu. A new
        // map for each language starts with no letters taken.
        std::map<int, std::set<QChar>> used;
        for (const MenuEntry& e : desktop->app().screen.menus.entries()) {
            if (e.kind != MenuKind::Menu && e.kind != MenuKind::Item) continue;
            QAction* action = window->menuAction(e.number);
            ASSERT_NE(action, nullptr) << e.name;
            const QString text = action->text();
            const int at = QString(text).replace("&&", "__").indexOf('&');
            if (at < 0) {
                // Only where every character of the label is taken already ("11" after "1").
                for (const QChar c : text)
                    EXPECT_TRUE(!c.isLetterOrNumber() || used[e.parent].count(c.toLower()))
                        << language << " " << text.toStdString();
                continue;
            }
            EXPECT_TRUE(used[e.parent].insert(text[at + 1].toLower()).second)
                << language << " " << text.toStdString();
        }
    }
    // The keys show beside their items.
    EXPECT_EQ(window->menuAction(menu::NEXTPLOT)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_PageDown), QKeySequence("Alt+Right")}));
    // The loop has left language 4 in force, so the shortcuts are shown to survive relabelling.
    EXPECT_EQ(window->menuAction(menu::INFO)->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
}  // namespace talmaro::ui
