#pragma once
// The OK / Cancel row at the foot of a dialog: right-aligned, OK the default button, each
// button named for tests and screenshots, OK accepting and Cancel rejecting the dialog.
#include <QString>

class QBoxLayout;
class QDialog;

namespace talmaro::ui {

void addOkCancelRow(QDialog* dialog, QBoxLayout* layout, const QString& okText,
                    const char* okName, const QString& cancelText, const char* cancelName);

}  // namespace talmaro::ui
