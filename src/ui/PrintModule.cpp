/*
 * Fetches the print module's function table through the shared module loader, once with the reason
 * for a failure handed back in a string and once with that reason shown in a warning box.
 */
#include "ui/PrintModule.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/ModuleLibrary.h"
#include "ui/print/PrintFunctions.h"

namespace talmaro::ui {

const PrintFunctions* printModule(QString& error) {
    return programModule<PrintFunctions>(
        {"TALMARO_PRINT_MODULE", QStringLiteral(TALMARO_PRINT_MODULE_FILE),
         QStringLiteral(TALMARO_PRINT_MODULE_INSTALLED), kPrintModuleEntry},
        kPrintFunctionsVersion, error);
}

const PrintFunctions* printModuleOrTell(QWidget* parent) {
    QString error;
    const PrintFunctions* functions = printModule(error);
    if (functions == nullptr) {
        QMessageBox::warning(parent, QCoreApplication::applicationName(),
                             QCoreApplication::translate(
                                 "PrintModule", "Nothing was printed: the program's print module could not be loaded.\n\n%1")
                                 .arg(error));
    }
    // Still null after a failure: the warning does not spare the caller its own check.
    return functions;
}

}  // namespace talmaro::ui
