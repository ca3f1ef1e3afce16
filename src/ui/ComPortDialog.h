#pragma once
// COMPORTS: the serial-port dialog.
#include <QDialog>

#include "link/ComPortChooser.h"

class QComboBox;

namespace talmaro::ui {

class ComPortDialog : public QDialog {
    Q_OBJECT
public:
    ComPortDialog(const PortDialogContent& content, QWidget* parent = nullptr);
    // The port of the selected item, or 0 when the list is empty.
    int selectedPort() const;

private:
    QComboBox* ring_;
};

// Runs the dialog for the core.
class QtComPortDialogView : public ComPortDialogView {
public:
    explicit QtComPortDialogView(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<int> choosePort(const PortDialogContent& content) override;

private:
    QWidget* parent_;
};

}  // namespace talmaro::ui
