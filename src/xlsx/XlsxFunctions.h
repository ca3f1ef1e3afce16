#pragma once
// The work that needs libxlsxwriter as one table of functions: the XLSX module. talmaro-cli
// and the tests link the module's code directly; the desktop program loads the module as a
// library (libtalmaro-xlsx) the first time a workbook is written.
#include "report/WorkbookWriter.h"

namespace talmaro {

// Changes whenever the table below changes, so that a program never uses a module built
// for another one.
constexpr int kXlsxFunctionsVersion = 1;

struct XlsxFunctions {
    int version = kXlsxFunctionsVersion;
    WorkbookWriter workbookBytes = nullptr;
};

// The module's table, linked in.
const XlsxFunctions& linkedXlsxFunctions();

// The name of the module's entry point: extern "C" const XlsxFunctions* talmaro_xlsx_functions().
constexpr const char* kXlsxModuleEntry = "talmaro_xlsx_functions";

}  // namespace talmaro
