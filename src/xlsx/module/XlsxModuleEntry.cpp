// The entry point of the XLSX module as the desktop program loads it.
#include "common/ModuleFile.h"
#include "xlsx/XlsxFunctions.h"

extern "C" TALMARO_MODULE_EXPORT const talmaro::XlsxFunctions* talmaro_xlsx_functions() {
    return &talmaro::linkedXlsxFunctions();
}
