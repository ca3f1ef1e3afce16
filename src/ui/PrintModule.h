#pragma once
// The print module of the desktop program: the printer and its dialog need QtPrintSupport,
// which the program's start does without. The module (libtalmaro-print) is loaded the first
// time the person prints.
#include <QString>

class QWidget;

namespace talmaro::ui {

struct PrintFunctions;

// The module's functions, loaded on the first call; nullptr when the module cannot be loaded,
// with the reason in `error` (each file looked for and what went wrong with it).
const PrintFunctions* printModule(QString& error);

// The module's functions; when it cannot be loaded, nullptr after a message over `parent`
// that says so and why.
const PrintFunctions* printModuleOrTell(QWidget* parent);

}  // namespace talmaro::ui
