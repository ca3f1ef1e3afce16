// The serial-port dialog: the ports found, the port in use preselected, OK and Cancel.
#include <gtest/gtest.h>

#include "common/DateKeeper.h"
#include "link/ComPortChooser.h"
#include "link/LoggerLink.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPorts.h"
#include "support/ScriptedInteraction.h"

namespace talmaro::test {
namespace {

// A scripted dialog stands in for the real one while chooseComPort runs over fake ports 1, 3 and
// 12, with the link already open on port 3. Each test sets the dialog's answer, calls run() and
// then checks three things: the content the dialog was given, the port the link ended on, and how
// often the last callback ran.
class ChosenPort : public ComPortDialogView {
public:
    // Empty stands for Cancel. Otherwise it is a port number, not a position in the list: 12 picks
    // Com12, the third entry.
    std::optional<int> answer;
    PortDialogContent shown;
    std::optional<int> choosePort(const PortDialogContent& content) override {
        shown = content;
        return answer;
    }
};

class ComPortChooserTest : public ::testing::Test {
protected:
    // The link works on comPort itself, so a switch made inside chooseComPort shows up in this
    // member.
    ComPortChooserTest() : date(clock), link(ports, clock, date, comPort) {
        ports.clock = &clock;
        for (int n : {1, 3, 12}) ports.port(n).present = true;
        link.resetLink(3);
        link.linkReady();
    }
    void run() {
        // Only port 12 is given a device, so its label alone carries one in parentheses.
        chooseComPort(link, person, texts, dialog, [](int port) { return port == 12 ? "/dev/ttyUSB11" : ""; },
                      [this] { ++writes; });
    }
    FakeClock clock;
    FakeSerialPorts ports;
    DateKeeper date;
    int comPort = 3;
    LoggerLink link;
    ScriptedInteraction person;
    UiTexts texts;
    ChosenPort dialog;
    int writes = 0;
};

TEST_F(ComPortChooserTest, ListsTheFoundPortsWithThePortInUseSelectedAndSwitchesOnOk) {
    dialog.answer = 12;
    run();
    ASSERT_EQ(dialog.shown.ports.size(), 3u);
    EXPECT_EQ(dialog.shown.ports[0].label, "Com1");
    EXPECT_EQ(dialog.shown.ports[1].label, "Com3");
    EXPECT_EQ(dialog.shown.ports[2].label, "Com12 (/dev/ttyUSB11)");
    // An index into the list, counted from 0: Com3 is the second of three entries.
    EXPECT_EQ(dialog.shown.selected, 1);
    EXPECT_EQ(dialog.shown.currentPort, "Com3");
    EXPECT_EQ(comPort, 12);
    EXPECT_TRUE(ports.isOpen(12));
    EXPECT_EQ(writes, 1);
}

TEST_F(ComPortChooserTest, CancelChangesNothingButThePortInUseIsOpenAgain) {
    dialog.answer.reset();
    run();
    EXPECT_EQ(comPort, 3);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(ports.isOpen(3));
    EXPECT_FALSE(ports.isOpen(1));
}

TEST_F(ComPortChooserTest, WithoutAnyPortOkWritesNothing) {
    for (int n : {1, 3, 12}) ports.port(n).present = false;
    dialog.answer = 0;
    run();
    EXPECT_TRUE(dialog.shown.ports.empty());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(comPort, 3);
}

TEST_F(ComPortChooserTest, APortInUseThatWasNotFoundIsNotPreselected) {
    ports.port(3).present = false;
    dialog.answer = 1;
    run();
    // With port 3 gone the list holds ports 1 and 12, and -1 marks that neither is selected.
    EXPECT_EQ(dialog.shown.selected, -1);
    EXPECT_EQ(comPort, 1);
}

}  // namespace
}  // namespace talmaro::test
