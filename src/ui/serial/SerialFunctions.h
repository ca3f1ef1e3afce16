#pragma once
// The serial ports through QSerialPort, and the serial-link doctor, as one table of functions:
// the serial module. The desktop program starts without QtSerialPort and loads the module
// (libtalmaro-serial) the first time a port whose device exists is opened, or the doctor is
// asked (ui/ModuleSerialPorts.h); talmaro-cli's Qt build links the same code directly.
#include <QString>

namespace talmaro {
class PortTable;
class SerialPorts;
}  // namespace talmaro

namespace talmaro::ui {

// Changes whenever the table below changes, so that a program never uses a module built for
// another one.
constexpr int kSerialFunctionsVersion = 1;

struct SerialFunctions {
    int version = kSerialFunctionsVersion;
    // New ports over `table`, which stays the caller's and may change between openings; the
    // caller deletes them.
    SerialPorts* (*createPorts)(PortTable* table) = nullptr;
    // The serial-link doctor (SerialDoctor.h).
    QString (*devicesReport)(const QString& chosenDevice, bool* problemFound) = nullptr;
    QString (*identityResultText)(bool answered, int serialNumber, const QString& device) = nullptr;
};

// The module's table, linked in (the module's entry point and the tests).
const SerialFunctions& linkedSerialFunctions();

// The name of the module's entry point: extern "C" const SerialFunctions* talmaro_serial_functions().
constexpr const char* kSerialModuleEntry = "talmaro_serial_functions";

}  // namespace talmaro::ui
