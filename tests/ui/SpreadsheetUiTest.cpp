// File > Export > Spreadsheet...: the item in the Export menu, the dialog's choices and what
// they enable, the proposal of the locale's dialect, the choices remembered, and writing with
// the message that tells what was written (or Load file's message for a file that does not
// read). With TALMARO_SCREENSHOTS=dir it saves the dialog's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <fstream>

#include "ExampleDesktop.h"
#include "common/AtomicFile.h"
#include "ui/SpreadsheetDialog.h"
#include "ui/SpreadsheetMenu.h"

namespace talmaro::ui {
namespace {

// Each test gets a fresh fixture and so a fresh desktop. The tests call the spreadsheet menu
// directly, and what it would tell the user is caught in told and toldFailure instead of being
// shown.
class SpreadsheetUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override {
        startDesktop(TALMARO_BUILD_DIR);
        menu = desktop->spreadsheetMenu();
        // The callback holds this and overwrites the previous message, so told and toldFailure
        // describe the latest one and have to be checked before the next writeTo.
        menu->tell = [this](const QString& text, bool failed) {
            told = text;
            toldFailure = failed;
        };
    }
    // The desktop goes while the fixture is still whole: told and toldFailure are destroyed before
    // the inherited desktop would be, and the menu's callback writes to them.
    void TearDown() override { desktop.reset(); }

    QString example(const char* name) const { return QString(TALMARO_LANG_DIR) + "/../examples/" + name; }
    QString output(const char* name) const { return home.filePath(name); }

    SpreadsheetMenu* menu = nullptr;
    QString told;
    bool toldFailure = false;
};

TEST_F(SpreadsheetUiTest, TheExportMenuOffersItWithTheFileOnScreenAndTheRememberedChoices) {
    QAction* action = nullptr;
    // The item is found by its object name, not by its text or position. If none matches, action
    // stays null and the assertion below ends the test before it is dereferenced.
    for (QAction* item : desktop->window()->exportMenu()->actions())
        if (item->objectName() == "EXPORT_SPREADSHEET") action = item;
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "&Spreadsheet...");

    ASSERT_TRUE(desktop->openFile(example("broadbalk-2023.pen")));
    SpreadsheetChoices choices = menu->savedChoices();
    ASSERT_EQ(choices.files.size(), 1);
    EXPECT_TRUE(choices.files.front().endsWith("broadbalk-2023.pen"));
    EXPECT_EQ(choices.format, SheetFormat::csv);
    EXPECT_EQ(choices.table, SheetTable::wide);
    EXPECT_EQ(choices.unit, analysis::AnalysisUnit::MPa);
    // The expected dialect is computed, not written out, because it follows the locale of the
    // machine that runs the test.
    EXPECT_EQ(choices.dialect, localeDialect());

    choices.format = SheetFormat::csv;
    // Table and unit are set to values other than the defaults checked above, so reading them back
    // cannot succeed by falling back to those defaults.
    choices.table = SheetTable::long_;
    choices.unit = analysis::AnalysisUnit::kPa;
    choices.dialect = CsvDialect::semicolon;
    menu->remember(choices);
    const SpreadsheetChoices again = menu->savedChoices();
    EXPECT_EQ(again.table, SheetTable::long_);
    EXPECT_EQ(again.unit, analysis::AnalysisUnit::kPa);
    EXPECT_EQ(again.dialect, CsvDialect::semicolon);
    std::string saved;
    // Reading the settings file itself shows that remember() has put the choice on disk.
    // savedChoices() alone could answer from memory.
    ASSERT_TRUE(readWholeFile(desktop->app().settings.path(), saved));
    EXPECT_NE(saved.find("sheet_dialect = semicolon"), std::string::npos) << saved;
}

TEST_F(SpreadsheetUiTest, TheDialogProposesTheLocalesDialectAndDisablesWhatXlsxDoesNotUse) {
    // A default-constructed QLocale copies the current default. setDefault acts on the whole
    // process, so the copy is put back for the tests that follow; the checks in between are
    // EXPECTs, which do not return early and skip that.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(localeDialect(), CsvDialect::semicolon);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(localeDialect(), CsvDialect::comma);
    QLocale::setDefault(before);

    SpreadsheetChoices choices;
    SpreadsheetDialog dialog(choices, home.path());
    auto* ok = dialog.findChild<QPushButton*>("SPREADSHEET_OK");
    auto* format = dialog.findChild<QComboBox*>("SPREADSHEET_FORMAT");
    auto* table = dialog.findChild<QComboBox*>("SPREADSHEET_TABLE");
    auto* dialect = dialog.findChild<QComboBox*>("SPREADSHEET_DIALECT");
    // findChild gives null for a name or type that does not match, so all four pointers are
    // checked before use.
    ASSERT_TRUE(ok && format && table && dialect);
    EXPECT_FALSE(ok->isEnabled()) << "nothing to export without a file";
    // Three paths with the first one repeated: the list must end up with 2 files, not 3.
    dialog.addFiles({example("broadbalk-2023.pen"), example("flevoland-2024.pen"), example("broadbalk-2023.pen")});
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.choices().files.size(), 2) << "a file is listed once";
    EXPECT_TRUE(table->isEnabled());
    // The entry is looked up by the enum value stored with it, so the order of the formats in the
    // box does not matter.
    format->setCurrentIndex(format->findData(static_cast<int>(SheetFormat::xlsx)));
    EXPECT_FALSE(table->isEnabled());
    EXPECT_FALSE(dialect->isEnabled());
    EXPECT_EQ(dialog.choices().format, SheetFormat::xlsx);
    dialog.resize(dialog.sizeHint());
    shoot(dialog, "spreadsheet-dialog.png");
}

TEST_F(SpreadsheetUiTest, WritingTellsWhatWasWrittenOrWhyNothingWas) {
    SpreadsheetChoices choices;
    choices.files = {example("broadbalk-2023.pen"), example("wageningen-2cm2.pen")};
    ASSERT_TRUE(menu->writeTo(output("season.csv"), choices));
    EXPECT_FALSE(toldFailure);
    EXPECT_TRUE(told.contains("season.csv")) << told.toStdString();
    EXPECT_TRUE(told.contains("From 2 files")) << told.toStdString();
    std::string text;
    ASSERT_TRUE(readWholeFile(output("season.csv").toStdString(), text));
    // rfind with position 0 tries a match at the start only, so a result of 0 means the file
    // begins with this header.
    EXPECT_EQ(text.rfind("project,user,logger_sn,plot,plot_name,pen,date,", 0), 0u);

    choices.format = SheetFormat::xlsx;
    ASSERT_TRUE(menu->writeTo(output("season.xlsx"), choices));
    EXPECT_TRUE(told.contains("Sheet \"long\"")) << told.toStdString();

    // A file that does not read: Load file's message with its name, nothing written.
    std::ofstream(output("bad.pen").toStdString()) << "not a pen file\r\n";
    // The readable file comes first, so this also shows that one bad file stops the whole export
    // and the good one is not written on its own.
    choices.files = {example("broadbalk-2023.pen"), output("bad.pen")};
    EXPECT_FALSE(menu->writeTo(output("none.csv"), choices));
    EXPECT_TRUE(toldFailure);
    EXPECT_TRUE(told.contains("bad.pen"));
    EXPECT_TRUE(told.contains(QString::fromLatin1(desktop->app().texts[114].c_str())));
    EXPECT_FALSE(QFile::exists(output("none.csv")));
}

TEST_F(SpreadsheetUiTest, TheFileOnScreenIsWrittenAsItIsOnScreen) {
    // Opened, then removed from the disk: the table is made of what is on screen.
    ASSERT_TRUE(QFile::copy(example("broadbalk-2023.pen"), output("field.pen")));
    ASSERT_TRUE(desktop->openFile(output("field.pen")));
    // The file must be opened before it is removed. From here its path only identifies the data on
    // screen, as nothing can be read from it any more.
    ASSERT_TRUE(QFile::remove(output("field.pen")));
    SpreadsheetChoices choices;
    choices.files = {output("field.pen")};
    ASSERT_TRUE(menu->writeTo(output("screen.csv"), choices)) << told.toStdString();
    EXPECT_TRUE(told.contains("From 1 file")) << told.toStdString();
    std::string text;
    ASSERT_TRUE(readWholeFile(output("screen.csv").toStdString(), text));
    EXPECT_EQ(text.rfind("project,user,logger_sn,", 0), 0u);
}

TEST_F(SpreadsheetUiTest, DataInNoFileAreOfferedAsOnScreenAndTheDialogSaysWhatIsLeftOut) {
    // Imported as a download leaves them: in the data file, in no .pen file.
    load("broadbalk-2023.pen");
    // Two slots are switched off, which gives the 2 expected in the dialog's note and again in the
    // message after writing.
    desktop->app().display.toggleSlot(0);
    desktop->app().display.toggleSlot(1);
    pass();
    const SpreadsheetChoices choices = menu->savedChoices();
    // Data without a file are listed as one entry with a null path; the dialog shows that entry
    // under a description instead of a file name.
    ASSERT_EQ(choices.files, QStringList{QString()});
    SpreadsheetDialog dialog(choices, home.path());
    auto* files = dialog.findChild<QListWidget*>("SPREADSHEET_FILES");
    ASSERT_EQ(files->count(), 1);
    EXPECT_TRUE(files->item(0)->text().endsWith("(on screen, not saved)")) << files->item(0)->text().toStdString();
    auto* note = dialog.findChild<QLabel*>("SPREADSHEET_LEFT_OUT");
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false merely
    // because the dialog has not been shown.
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains("switched off in the legend: 2.")) << note->text().toStdString();
    EXPECT_TRUE(dialog.findChild<QPushButton*>("SPREADSHEET_OK")->isEnabled());
    shoot(dialog, "spreadsheet-left-out.png");
    // Taken off the list, the note goes with it.
    files->item(0)->setSelected(true);
    // The button acts on the selected entries, so the selection has to come first.
    dialog.findChild<QPushButton*>("SPREADSHEET_REMOVE")->click();
    EXPECT_TRUE(note->isHidden());

    // These are the choices taken before the dialog was made. Removing the entry there changed
    // only the dialog's list, so the data on screen are still exported.
    ASSERT_TRUE(menu->writeTo(output("download.csv"), choices)) << told.toStdString();
    EXPECT_TRUE(told.contains("switched off in the legend: 2.")) << told.toStdString();
    std::string text;
    ASSERT_TRUE(readWholeFile(output("download.csv").toStdString(), text));
    EXPECT_EQ(text.rfind("project,user,logger_sn,", 0), 0u);
}

}  // namespace
}  // namespace talmaro::ui
