// The entry point of the XLSX module as the desktop program loads it.
#include "xlsx/XlsxFunctions.h"

#if defined(_WIN32)
#define TALMARO_XLSX_EXPORT __declspec(dllexport)
#else
#define TALMARO_XLSX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TALMARO_XLSX_EXPORT const talmaro::XlsxFunctions* talmaro_xlsx_functions() {
    return &talmaro::linkedXlsxFunctions();
}
