// The entry point of the print module as the desktop program loads it.
#include "common/ModuleFile.h"
#include "ui/print/PrintFunctions.h"

extern "C" TALMARO_MODULE_EXPORT const talmaro::ui::PrintFunctions* talmaro_print_functions() {
    return &talmaro::ui::linkedPrintFunctions();
}
