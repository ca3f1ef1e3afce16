#pragma once
// The XLSX module of the desktop program: writing a workbook needs libxlsxwriter and the
// crypto library it brings. The program starts without them and loads the module
// (libtalmaro-xlsx) the first time a workbook is written.
#include <QString>

namespace talmaro {
struct XlsxFunctions;
}

namespace talmaro::ui {

// The module's functions, loaded on the first call; nullptr when the module cannot be loaded,
// with the reason in `error` (the file looked for and the loader's message).
const XlsxFunctions* xlsxModule(QString& error);

}  // namespace talmaro::ui
