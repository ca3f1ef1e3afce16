// Loading the program's modules: found and checked by version, or a reason naming the file.
#include <gtest/gtest.h>

#include "ui/ModuleLibrary.h"
#include "ui/ModuleSerialPorts.h"
#include "ui/PrintModule.h"
#include "ui/print/PrintFunctions.h"
#include "ui/serial/SerialFunctions.h"
#include "xlsx/XlsxFunctions.h"

namespace talmaro::ui {
namespace {

ModuleLocation xlsxAt(const QString& path) {
    qputenv("TALMARO_TEST_MODULE", path.toLocal8Bit());
    return {"TALMARO_TEST_MODULE", QStringLiteral("unused"), QStringLiteral("unused"), kXlsxModuleEntry};
}

TEST(ModuleLibrary, LoadsTheTableOfItsVersionAndExplainsEveryFailure) {
    QString error;
    const XlsxFunctions* table = loadModule<XlsxFunctions>(xlsxAt(TALMARO_XLSX_MODULE_PATH), kXlsxFunctionsVersion, error);
    ASSERT_NE(table, nullptr) << error.toStdString();
    EXPECT_NE(table->workbookBytes, nullptr);
    EXPECT_TRUE(error.isEmpty());

    // A module built for another version of the program is refused.
    EXPECT_EQ(loadModule<XlsxFunctions>(xlsxAt(TALMARO_XLSX_MODULE_PATH), kXlsxFunctionsVersion + 1, error), nullptr);
    EXPECT_TRUE(error.contains("another version")) << error.toStdString();

    // A missing file, and a library without the entry point, are named with the reason.
    EXPECT_EQ(loadModule<XlsxFunctions>(xlsxAt("/nonexistent/libtalmaro-xlsx.so"), kXlsxFunctionsVersion, error), nullptr);
    EXPECT_TRUE(error.contains("/nonexistent/libtalmaro-xlsx.so: not found")) << error.toStdString();
    ModuleLocation wrongEntry = xlsxAt(TALMARO_XLSX_MODULE_PATH);
    wrongEntry.entry = "no_such_entry";
    EXPECT_EQ(loadModule<XlsxFunctions>(wrongEntry, kXlsxFunctionsVersion, error), nullptr);
    EXPECT_TRUE(error.startsWith(TALMARO_XLSX_MODULE_PATH)) << error.toStdString();
    qunsetenv("TALMARO_TEST_MODULE");
}

// The desktop program prints through its print module, loaded from the file the environment
// names (as the tests' main sets it to this build's module).
TEST(ModuleLibrary, ThePrintModuleGivesThePrinterAndItsDialog) {
    QString error;
    const PrintFunctions* printing = printModule(error);
    ASSERT_NE(printing, nullptr) << error.toStdString();
    EXPECT_NE(printing->printWithDialog, nullptr);
    ASSERT_NE(printing->printersAvailable, nullptr);
    printing->printersAvailable();  // answers without a print system as well
}

// The serial ports wait for a device before they load the serial module: the presence check
// tries the chosen port every second, with or without the logger's cable.
TEST(ModuleLibrary, SerialPortsLookForTheDeviceBeforeTheModule) {
    struct Case {
        const char* device;
        bool mayExist;
    };
    for (const Case& c : {Case{"", false}, Case{"/nonexistent/ttyUSB0", false}, Case{"/dev/null", true},
                          Case{"null", true}, Case{"ttyNoSuchDevice9", false}})
        EXPECT_EQ(serialDeviceMayExist(c.device), c.mayExist) << c.device;

    PortTable table;
    table.setDevice(1, "/nonexistent/ttyUSB0");
    ModuleSerialPorts ports(table);
    ports.setTimeout(1, 2.0);
    EXPECT_FALSE(ports.open(1, nullptr));
    EXPECT_FALSE(ports.isOpen(1));
    EXPECT_EQ(ports.bytesWaiting(1), 0);
    EXPECT_EQ(ports.readByte(1), -1);
    EXPECT_FALSE(ports.writeByte(1, 0x55));
    EXPECT_FALSE(ports.waitForMoreData(1, 0, 0.01));

    QString error;
    const SerialFunctions* serial = ModuleSerialPorts::functions(error);
    ASSERT_NE(serial, nullptr) << error.toStdString();
    EXPECT_TRUE(serial->devicesReport(QStringLiteral("/nonexistent/ttyUSB0"), nullptr).contains("ttyUSB0"));
}

}  // namespace
}  // namespace talmaro::ui
