/*
 * Gives programModule the XLSX module's names, entry point and expected version, and returns the
 * function table or null it yields.
 */
#include "ui/XlsxModule.h"

#include "ui/ModuleLibrary.h"
#include "xlsx/XlsxFunctions.h"

namespace talmaro::ui {

const XlsxFunctions* xlsxModule(QString& error) {
    return programModule<XlsxFunctions>(
        {"TALMARO_XLSX_MODULE", QStringLiteral(TALMARO_XLSX_MODULE_FILE),
         QStringLiteral(TALMARO_XLSX_MODULE_INSTALLED), kXlsxModuleEntry},
        kXlsxFunctionsVersion, error);
}

}  // namespace talmaro::ui
