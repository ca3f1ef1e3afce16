#include "ui/XlsxModule.h"

#include "ui/ModuleLibrary.h"
#include "xlsx/XlsxFunctions.h"

namespace talmaro::ui {

const XlsxFunctions* xlsxModule(QString& error) {
    static QString reason;
    static const XlsxFunctions* const functions = loadModule<XlsxFunctions>(
        {"TALMARO_XLSX_MODULE", QStringLiteral(TALMARO_XLSX_MODULE_FILE),
         QStringLiteral(TALMARO_XLSX_MODULE_INSTALLED), kXlsxModuleEntry},
        kXlsxFunctionsVersion, reason);
    error = reason;
    return functions;
}

}  // namespace talmaro::ui
