// The entry point of the serial module as the desktop program loads it.
#include "ui/serial/SerialFunctions.h"

#if defined(_WIN32)
#define TALMARO_SERIAL_EXPORT __declspec(dllexport)
#else
#define TALMARO_SERIAL_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TALMARO_SERIAL_EXPORT const talmaro::ui::SerialFunctions* talmaro_serial_functions() {
    return &talmaro::ui::linkedSerialFunctions();
}
