#pragma once
// KIESKONUS, the default cone, and USERFORMS, the sizes of the two user-defined cones: the
// windows of the default-cone dialog, driven by DefaultConeFlow.
#include <QDialog>
#include <QPointer>
#include <memory>

#include "plan/ConeDialogs.h"

class QComboBox;
class QListWidget;

namespace talmaro::ui {

class DefaultConeDialog : public QDialog {
    Q_OBJECT
public:
    explicit DefaultConeDialog(const DefaultConeScreen& screen, QWidget* parent = nullptr);
    void showCones(const std::vector<std::string>& cones, int selected);
    // The flow that the person's actions go to while the dialog runs (none: ignored).
    void attach(DefaultConeFlow* flow) { flow_ = flow; }

public slots:
    // The close box and Escape count as Cancel.
    void reject() override;

private:
    void handle(void (DefaultConeFlow::*action)());

    QListWidget* list_;
    DefaultConeFlow* flow_ = nullptr;
};

class UserConeDialog : public QDialog {
    Q_OBJECT
public:
    explicit UserConeDialog(const UserConeForm& form, QWidget* parent = nullptr);
    UserConeRings selected() const;

private:
    QComboBox* area10_;
    QComboBox* angle10_;
    QComboBox* area11_;
    QComboBox* angle11_;
};

// Runs the two panels for the core.
class QtConeDialogsView : public ConeDialogsView {
public:
    explicit QtConeDialogsView(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtConeDialogsView() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The open KIESKONUS (for tests and screenshots); null while none is open.
    DefaultConeDialog* dialog() const { return dialog_.get(); }

    void openDefaultCone(const DefaultConeScreen& screen) override;
    void showCones(const std::vector<std::string>& cones, int selected) override;
    void runDefaultCone(DefaultConeFlow& flow) override;
    std::optional<UserConeRings> editUserCones(const UserConeForm& form) override;
    void closeDefaultCone() override;

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<DefaultConeDialog> dialog_;
};

}  // namespace talmaro::ui
