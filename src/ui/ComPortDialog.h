#pragma once
// COMPORTS: the serial-port dialog.
#include <QDialog>
#include <QString>
#include <functional>

#include "link/ComPortChooser.h"

class QComboBox;

namespace talmaro::ui {

class ComPortDialog : public QDialog {
    Q_OBJECT
public:
    // `check`, when given, runs the serial-link doctor on a port (0: the port in use) and
    // returns its report; the dialog then has a Check button that shows it.
    using PortCheck = std::function<QString(int port)>;
    ComPortDialog(const PortDialogContent& content, QWidget* parent = nullptr,
                  PortCheck check = {});
    // The port of the selected item, or 0 when the list is empty.
    int selectedPort() const;

private:
    void showCheck();
    QComboBox* ring_;
    PortCheck check_;
};

// Runs the dialog for the core.
class QtComPortDialogView : public ComPortDialogView {
public:
    explicit QtComPortDialogView(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<int> choosePort(const PortDialogContent& content) override;
    void setCheck(ComPortDialog::PortCheck check) { check_ = std::move(check); }

private:
    QWidget* parent_;
    ComPortDialog::PortCheck check_;
};

}  // namespace talmaro::ui
