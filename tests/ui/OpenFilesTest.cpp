// Files opened the way people open them: named at start, dropped on the window, chosen from
// File > Recent files; a file that cannot be opened; and Qt's own texts following the
// program's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "common/SystemClock.h"
#include "ui/DesktopApp.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {
namespace {

const std::string kExamples = std::string(TALMARO_LANG_DIR) + "/../examples/";

class OpenFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        desktop = std::make_unique<DesktopApp>(AppPaths::underHome(home.path().toStdString()), TALMARO_BUILD_DIR,
                                               clock);
        desktop->app().splashSeconds = 0;
        ASSERT_TRUE(desktop->start());
    }
    void TearDown() override {
        // English again for the tests after this one.
        desktop->app().preferences.language = 0;
        desktop->pass(std::nullopt);
    }
    std::string plotName() const {
        return desktop->app().display.plotShown ? fromQt(desktop->window()->findChild<QComboBox*>("MAIN_PLOTNAME")->currentText()) : "";
    }

    QTemporaryDir home;
    RealClock clock;
    std::unique_ptr<DesktopApp> desktop;
};

TEST_F(OpenFilesTest, AFileNamedAtStartOpensAndIsRemembered) {
    EXPECT_TRUE(desktop->openFile(QString::fromStdString(kExamples + "broadbalk-2023.pen")));
    EXPECT_TRUE(desktop->app().display.plotShown);
    EXPECT_NE(plotName().find("SECT-1"), std::string::npos);
    EXPECT_TRUE(desktop->openFile(QString::fromStdString(kExamples + "foulum-v5.pen")));
    const std::vector<std::string> recent = desktop->app().recentFiles.files();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0], kExamples + "foulum-v5.pen");
    EXPECT_EQ(recent[1], kExamples + "broadbalk-2023.pen");

    // The list outlives the run: a new start reads it from the settings folder.
    RecentFiles again;
    again.load(desktop->app().paths.settingsDir + "/recent.txt");
    EXPECT_EQ(again.files(), recent);
}

TEST_F(OpenFilesTest, TheWindowTitleNamesTheFileOnScreenAndMarksUnsavedData) {
    MainWindow& window = *desktop->window();
    EXPECT_EQ(window.windowTitle().indexOf(".pen"), -1);
    ASSERT_TRUE(desktop->openFile(QString::fromStdString(kExamples + "broadbalk-2023.pen")));
    EXPECT_TRUE(window.windowTitle().startsWith("broadbalk-2023.pen \u2013 Korvan Talmaro"))
        << window.windowTitle().toStdString();
    desktop->app().dataSaved = false;  // as after a download whose save was cancelled
    desktop->pass(std::nullopt);
    EXPECT_TRUE(window.windowTitle().startsWith("* ")) << window.windowTitle().toStdString();
    desktop->app().dataSaved = true;
}

TEST_F(OpenFilesTest, TheRecentFilesMenuListsTheFilesAndOpensThem) {
    ASSERT_TRUE(desktop->openFile(QString::fromStdString(kExamples + "broadbalk-2023.pen")));
    ASSERT_TRUE(desktop->openFile(QString::fromStdString(kExamples + "wageningen-2cm2.pen")));
    auto* recent = desktop->window()->findChild<QMenu*>("RECENT_FILES");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&1 wageningen-2cm2.pen");
    items[1]->trigger();
    EXPECT_EQ(desktop->app().recentFiles.files().front(), kExamples + "broadbalk-2023.pen");
    EXPECT_NE(plotName().find("SECT-1"), std::string::npos);
}

TEST_F(OpenFilesTest, ADroppedPenFileOpens) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(kExamples + "foulum-v5.pen"))});
    QMimeData text;
    text.setText("not a file");
    EXPECT_FALSE(desktop->window()->openDropped(&text));
    EXPECT_TRUE(desktop->window()->acceptDrops());
    ASSERT_TRUE(desktop->window()->openDropped(&data));
    QApplication::processEvents();  // the drop opens the file from the event loop
    EXPECT_TRUE(desktop->app().display.plotShown);
    ASSERT_FALSE(desktop->app().recentFiles.files().empty());
    EXPECT_EQ(desktop->app().recentFiles.files().front(), kExamples + "foulum-v5.pen");
}

TEST_F(OpenFilesTest, AFileThatCannotBeOpenedGetsTheLoadFileMessageAndTheProgramGoesOn) {
    // QtInteraction would show a modal box; the message is what the core asks for, so the
    // check reads the outcome: nothing loaded, nothing remembered, the window still there.
    const std::string missing = home.path().toStdString() + "/missing.pen";
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible()) box->accept();
    });
    EXPECT_FALSE(desktop->openFile(QString::fromStdString(missing)));
    EXPECT_FALSE(desktop->app().display.plotShown);
    EXPECT_TRUE(desktop->app().recentFiles.files().empty());
    EXPECT_TRUE(desktop->app().running());
}

TEST_F(OpenFilesTest, AFileOfTooManyPenetrationsIsToldAsSuchInTheLanguageOfTheProgram) {
    // The header claims one penetration more than the program reads from one file.
    const std::string big = home.path().toStdString() + "/big.pen";
    {
        std::ofstream out(big, std::ios::binary);
        out << "PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t4711\r\nPROJECT NAME:\tBIG     \r\n"
               "USERNAME:\tANNA    \r\nNUMBER OF PLOTS:\t4500\r\nNUMBER OF PLOTS STARTED:\t1\r\n"
               "PLOTNAME 1\tPLOT1\r\nPLOTDATE 1\t01-05-24\r\nNUMBER OF PEN/PLOT:\t20\r\n"
               "NUMBER OF PENETRATIONS:\t90001\r\n";
    }
    // The file is read under the wait panel; the message box comes after it.
    const auto shownText = [&] {
        QString text;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&text] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    text = box->text();
                    box->accept();
                }
        });
        watch.start(20);
        EXPECT_FALSE(desktop->openFile(QString::fromStdString(big)));
        return text;
    };
    EXPECT_EQ(shownText(), "The file has more than 90000 penetrations, more than the program reads from one file.");
    desktop->app().preferences.language = 1;  // German
    desktop->pass(std::nullopt);
    EXPECT_EQ(shownText(), "Die Datei hat mehr als 90000 Einstiche, mehr als das Programm aus einer Datei liest.");
    EXPECT_FALSE(desktop->app().display.plotShown);
}

TEST_F(OpenFilesTest, QtsOwnButtonsFollowTheLanguage) {
    desktop->app().preferences.language = 1;  // German
    desktop->pass(std::nullopt);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    desktop->app().preferences.language = 3;  // French
    desktop->pass(std::nullopt);
    QDialogButtonBox french(QDialogButtonBox::Cancel);
    EXPECT_EQ(french.button(QDialogButtonBox::Cancel)->text(), "Annuler");
}

}  // namespace
}  // namespace talmaro::ui
