/*
 * Builds the project selection window and passes what the person does in it to a
 * ProjectSelectionFlow. The view creates the dialog on open, attaches the flow only around exec()
 * and destroys the dialog on close; calls that need a dialog do nothing while there is none.
 * Button presses, a double click and closing the window go through handle(), which ends the dialog
 * once the flow reports that it is finished. A changed selection goes to the flow directly,
 * without that check.
 */
#include "ui/ProjectSelectionDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/PlanDialogWidgets.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {

QPushButton* button(const std::string& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(toQt(text), parent);
    b->setObjectName(name);
    // Hidden buttons keep their place, so the others do not jump.
    QSizePolicy policy = b->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    b->setSizePolicy(policy);
    return b;
}

}  // namespace

ProjectSelectionDialog::ProjectSelectionDialog(const ProjectSelectionTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName("KIESPROJ");
    setWindowTitle(toQt(texts.title));
    auto* layout = new QHBoxLayout(this);

    list_ = new QListWidget(this);
    list_->setObjectName("KIESPROJ_LIST");
    list_->setFont(nameFont());
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->addItem(QStringLiteral("WWWWWWWW"));  // measures a line
    const int line = list_->sizeHintForRow(0);
    list_->clear();
    // With a line of 18 pixels and a frame of 1, this gives 12 * 18 + 2 = 218. The view reports
    // the same kListLines to the core, so the height and that number must stay in step.
    list_->setFixedHeight(line * kListLines + 2 * list_->frameWidth());
    list_->setMinimumWidth(nameFieldWidth(12));
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss the double clicks.
    list_->viewport()->installEventFilter(this);
    layout->addWidget(list_, 1);

    auto* buttons = new QVBoxLayout;
    edit_ = button(texts.editText, "KIESPROJ_EDIT_BUTTON", this);
    edit_->setDefault(true);  // Return picks the selected project
    new_ = button(texts.newText, "KIESPROJ_NEW_BUTTON", this);
    delete_ = button(texts.deleteText, "KIESPROJ_DEL_BUTTON", this);
    auto* close = button(texts.closeText, "KIESPROJ_CLOSE_BUTTON", this);
    buttons->addWidget(edit_);
    buttons->addWidget(new_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Both stay hidden until showButtons() says otherwise; their places in the column are kept.
    edit_->hide();
    delete_->hide();

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, which is not a selection to report.
        if (flow_ && row >= 0) flow_->projectSelected(row);
    });
    connect(edit_, &QPushButton::clicked, this,
            [this] { handle(&ProjectSelectionFlow::editPressed); });
    connect(new_, &QPushButton::clicked, this,
            [this] { handle(&ProjectSelectionFlow::newPressed); });
    connect(delete_, &QPushButton::clicked, this,
            [this] { handle(&ProjectSelectionFlow::deletePressed); });
    connect(close, &QPushButton::clicked, this,
            [this] { handle(&ProjectSelectionFlow::closePressed); });
}

void ProjectSelectionDialog::showProjects(const std::vector<std::string>& names) {
    // Clearing and refilling can move the current row; unblocked, that would reach the flow as a
    // choice the person never made.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& name : names) list_->addItem(toQt(name));
}

void ProjectSelectionDialog::showButtons(bool newShown, bool deleteShown, bool editShown) {
    new_->setVisible(newShown);
    delete_->setVisible(deleteShown);
    edit_->setVisible(editShown);
}

void ProjectSelectionDialog::setScrollBar(bool shown) {
    list_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ProjectSelectionDialog::selectProject(int index) {
    // A selection set from outside must not come back to the flow as projectSelected().
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index);
    // An index outside the list has no item, so nothing is scrolled to.
    if (QListWidgetItem* item = list_->item(index)) list_->scrollToItem(item);
}

void ProjectSelectionDialog::focusList() { list_->setFocus(Qt::OtherFocusReason); }

void ProjectSelectionDialog::reject() { handle(&ProjectSelectionFlow::closePressed); }

bool ProjectSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick && flow_) {
        handle(&ProjectSelectionFlow::listDoubleClicked);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ProjectSelectionDialog::handle(void (ProjectSelectionFlow::*action)()) {
    if (!flow_) {
        // The qualified call matters: the plain reject() is the override above, which calls
        // handle() again and would recurse without end.
        QDialog::reject();
        return;
    }
    (flow_->*action)();
    // The flow is tested again because attach() can clear it while the action runs. Close ends
    // with Accepted too; runProjectSelection() ignores the result of exec(), so the outcome has to
    // be read from the flow.
    if (flow_ && flow_->finished()) done(QDialog::Accepted);
}

QtProjectSelectionView::~QtProjectSelectionView() = default;

void QtProjectSelectionView::openProjectSelection(const ProjectSelectionTexts& texts) {
    dialog_ = std::make_unique<ProjectSelectionDialog>(texts, dialogParent(parent_));
}

void QtProjectSelectionView::showProjects(const std::vector<std::string>& names) {
    if (dialog_) dialog_->showProjects(names);
}

void QtProjectSelectionView::showSelectionButtons(bool newShown, bool deleteShown, bool editShown) {
    if (dialog_) dialog_->showButtons(newShown, deleteShown, editShown);
}

void QtProjectSelectionView::setProjectScrollBar(bool shown) {
    if (dialog_) dialog_->setScrollBar(shown);
}

void QtProjectSelectionView::selectProject(int index) {
    if (dialog_) dialog_->selectProject(index);
}

void QtProjectSelectionView::focusProjectList() {
    if (dialog_) dialog_->focusList();
}

void QtProjectSelectionView::runProjectSelection(ProjectSelectionFlow& flow) {
    if (!dialog_) return;
    dialog_->attach(&flow);
    dialog_->exec();
    // The dialog lives on until closeProjectSelection(), but the flow is only borrowed for this
    // run, so the pointer must not stay behind.
    dialog_->attach(nullptr);
}

void QtProjectSelectionView::closeProjectSelection() { dialog_.reset(); }

}  // namespace talmaro::ui
