/*
 * Builds a button row whose clicks end the dialog through accept or reject; the dialog owns both
 * buttons as their parent, and the passed layout takes over the row.
 */
#include "ui/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace talmaro::ui {

void addOkCancelRow(QDialog* dialog, QBoxLayout* layout, const QString& okText,
                    const char* okName, const QString& cancelText, const char* cancelName) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, dialog);
    cancel->setObjectName(cancelName);
    // The stretch comes before the buttons and takes the spare width, which pushes both to the
    // right edge.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace talmaro::ui
