// The entry point of the serial module as the desktop program loads it.
#include "common/ModuleFile.h"
#include "ui/serial/SerialFunctions.h"

extern "C" TALMARO_MODULE_EXPORT const talmaro::ui::SerialFunctions* talmaro_serial_functions() {
    return &talmaro::ui::linkedSerialFunctions();
}
