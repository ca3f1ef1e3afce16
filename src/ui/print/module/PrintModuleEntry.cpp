// The entry point of the print module as the desktop program loads it.
#include "ui/print/PrintFunctions.h"

#if defined(_WIN32)
#define TALMARO_PRINT_EXPORT __declspec(dllexport)
#else
#define TALMARO_PRINT_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TALMARO_PRINT_EXPORT const talmaro::ui::PrintFunctions* talmaro_print_functions() {
    return &talmaro::ui::linkedPrintFunctions();
}
