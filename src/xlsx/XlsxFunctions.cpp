/*
 * Hands out one table of functions, filled on the first call and shared by later callers.
 */
#include "xlsx/XlsxFunctions.h"

#include "xlsx/XlsxSheet.h"

namespace talmaro {

const XlsxFunctions& linkedXlsxFunctions() {
    static const XlsxFunctions functions = [] {
        XlsxFunctions table;
        table.workbookBytes = &xlsxWorkbookBytes;
        return table;
    }();
    return functions;
}

}  // namespace talmaro
