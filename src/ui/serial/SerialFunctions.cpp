/*
 * Fills one function table on the first call and returns the same static object afterwards, so
 * callers may keep its address while this code stays loaded.
 */
#include "ui/serial/SerialFunctions.h"

#include "ui/serial/QtSerialPorts.h"
#include "ui/serial/SerialDoctor.h"

namespace talmaro::ui {

const SerialFunctions& linkedSerialFunctions() {
    static const SerialFunctions functions = [] {
        SerialFunctions table;
        table.createPorts = [](PortTable* ports) -> SerialPorts* { return new QtSerialPorts(ports); };
        table.devicesReport = &serialDevicesReport;
        table.identityResultText = &identityResultText;
        return table;
    }();
    return functions;
}

}  // namespace talmaro::ui
