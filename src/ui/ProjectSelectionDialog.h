#pragma once
// KIESPROJ, "Select project": the window of the project selection, driven by
// ProjectSelectionFlow.
#include <QDialog>
#include <QPointer>
#include <memory>

#include "plan/ProjectSelection.h"

class QListWidget;
class QPushButton;

namespace talmaro::ui {

class ProjectSelectionDialog : public QDialog {
    Q_OBJECT
public:
    // Lines the list shows without scrolling.
    static constexpr int kListLines = 12;

    explicit ProjectSelectionDialog(const ProjectSelectionTexts& texts, QWidget* parent = nullptr);
    void showProjects(const std::vector<std::string>& names);
    void showButtons(bool newShown, bool deleteShown, bool editShown);
    void setScrollBar(bool shown);
    void selectProject(int index);
    void focusList();
    // The flow that the person's actions go to while the dialog runs (none: ignored).
    void attach(ProjectSelectionFlow* flow) { flow_ = flow; }

public slots:
    // The close box and Escape count as Close.
    void reject() override;

protected:
    // A double click anywhere in the list, on an item or on the empty list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(void (ProjectSelectionFlow::*action)());

    QListWidget* list_;
    QPushButton* new_;
    QPushButton* delete_;
    QPushButton* edit_;
    ProjectSelectionFlow* flow_ = nullptr;
};

// Runs KIESPROJ for the core.
class QtProjectSelectionView : public ProjectSelectionView {
public:
    explicit QtProjectSelectionView(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtProjectSelectionView() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The open panel (for tests and screenshots); null while none is open.
    ProjectSelectionDialog* dialog() const { return dialog_.get(); }

    void openProjectSelection(const ProjectSelectionTexts& texts) override;
    void showProjects(const std::vector<std::string>& names) override;
    void showSelectionButtons(bool newShown, bool deleteShown, bool editShown) override;
    int visibleProjectLines() const override { return ProjectSelectionDialog::kListLines; }
    void setProjectScrollBar(bool shown) override;
    void selectProject(int index) override;
    void focusProjectList() override;
    void runProjectSelection(ProjectSelectionFlow& flow) override;
    void closeProjectSelection() override;

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<ProjectSelectionDialog> dialog_;
};

}  // namespace talmaro::ui
