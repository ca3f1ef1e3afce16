/*
 * Shows the list of cones and the editor for the two user-defined ones, leaving the decisions to a
 * flow object. The view opens the list dialog, attaches the flow and runs it; button presses go to
 * the flow, which alone determines when the dialog closes. New list contents come back through
 * showCones(), without being reported as a choice of the user. The editor is a plain modal form
 * whose result is four list indexes, or nothing when cancelled.
 */
#include "ui/ConeDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/PlanDialogWidgets.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {

QComboBox* ring(const char* name, const std::vector<std::string>& items, int selected,
                QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const std::string& item : items) box->addItem(toQt(item));
    // Set after filling, because the index has to refer to an item that is there.
    box->setCurrentIndex(selected);
    box->setMaxVisibleItems(16);
    box->setFont(nameFont());
    return box;
}

}  // namespace

DefaultConeDialog::DefaultConeDialog(const DefaultConeScreen& screen, QWidget* parent)
    : QDialog(parent) {
    setObjectName("KIESKONUS");
    setWindowTitle(toQt(screen.title));
    auto* layout = new QHBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("KIESKONUS_LIST");
    list_->setFont(nameFont());
    list_->setMinimumWidth(nameFieldWidth(16));
    layout->addWidget(list_, 1);

    auto* buttons = new QVBoxLayout;
    auto* ok = new QPushButton(toQt(screen.okText), this);
    ok->setObjectName("KIESKONUS_OKBUTTON");
    ok->setDefault(true);
    auto* edit = new QPushButton(toQt(screen.editText), this);
    edit->setObjectName("KIESKONUS_EDITBUTTON");
    auto* cancel = new QPushButton(toQt(screen.cancelText), this);
    cancel->setObjectName("KIESKONUS_CANCELBUTTON");
    buttons->addWidget(ok);
    buttons->addWidget(edit);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Fills the list before the height is measured from its first row, and before the connections
    // below exist.
    showCones(screen.cones, screen.selected);
    // Tall enough for the eleven cones without scrolling.
    list_->setMinimumHeight(list_->sizeHintForRow(0) * (list_->count() + 1) +
                            2 * list_->frameWidth());

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current row and is not passed on.
        if (flow_ && row >= 0) flow_->coneSelected(row);
    });
    connect(ok, &QPushButton::clicked, this, [this] { handle(&DefaultConeFlow::okPressed); });
    connect(edit, &QPushButton::clicked, this, [this] { handle(&DefaultConeFlow::editPressed); });
    connect(cancel, &QPushButton::clicked, this,
            [this] { handle(&DefaultConeFlow::cancelPressed); });
}

void DefaultConeDialog::showCones(const std::vector<std::string>& cones, int selected) {
    // Clearing, filling and selecting would each change the current row; unblocked, those changes
    // would reach the flow as selections.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& cone : cones) list_->addItem(toQt(cone));
    list_->setCurrentRow(selected);
}

// While a flow is attached this does not close the dialog by itself; that happens only if the flow
// is finished after its Cancel.
void DefaultConeDialog::reject() { handle(&DefaultConeFlow::cancelPressed); }

void DefaultConeDialog::handle(void (DefaultConeFlow::*action)()) {
    if (!flow_) {
        // Without a flow every button just closes the dialog. The base class is named because the
        // override would call handle() again without end.
        QDialog::reject();
        return;
    }
    (flow_->*action)();
    // An unfinished flow keeps the dialog open. The code is Accepted even after Cancel, as
    // runDefaultCone() ignores it and the outcome rests with the flow.
    if (flow_ && flow_->finished()) done(QDialog::Accepted);
}

UserConeDialog::UserConeDialog(const UserConeForm& form, QWidget* parent) : QDialog(parent) {
    setObjectName("USERFORMS");
    setWindowTitle(toQt(form.title));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    area10_ = ring("USERFORMS_DIAM10", form.areaItems, form.selected.area10, this);
    angle10_ = ring("USERFORMS_DEGREE10", form.angleItems, form.selected.angle10, this);
    area11_ = ring("USERFORMS_DIAM11", form.areaItems, form.selected.area11, this);
    angle11_ = ring("USERFORMS_DEGREE11", form.angleItems, form.selected.angle11, this);
    grid->addWidget(new QLabel(toQt(form.cone10Label), this), 0, 0);
    grid->addWidget(area10_, 0, 1);
    grid->addWidget(angle10_, 0, 2);
    grid->addWidget(new QLabel(toQt(form.cone11Label), this), 1, 0);
    grid->addWidget(area11_, 1, 1);
    grid->addWidget(angle11_, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(10);
    layout->addLayout(grid);
    layout->addSpacing(6);

    addOkCancelRow(this, layout, toQt(form.okText), "USERFORMS_OK", toQt(form.cancelText), "USERFORMS_CANCEL");
    keepTitleWhole(this);
}

UserConeRings UserConeDialog::selected() const {
    // List indexes, not sizes, given by position: area before angle, cone 10 before cone 11.
    return {area10_->currentIndex(), angle10_->currentIndex(), area11_->currentIndex(),
            angle11_->currentIndex()};
}

QtConeDialogsView::~QtConeDialogsView() = default;

void QtConeDialogsView::openDefaultCone(const DefaultConeScreen& screen) {
    // Only builds the dialog, replacing one still held; runDefaultCone() puts it on screen.
    dialog_ = std::make_unique<DefaultConeDialog>(screen, dialogParent(parent_));
}

void QtConeDialogsView::showCones(const std::vector<std::string>& cones, int selected) {
    if (dialog_) dialog_->showCones(cones, selected);
}

void QtConeDialogsView::runDefaultCone(DefaultConeFlow& flow) {
    if (!dialog_) return;
    // The dialog keeps a bare pointer to the caller's flow, so it is attached just for the run.
    // dialog_ is used again after exec(), so closeDefaultCone() must wait until this has returned.
    dialog_->attach(&flow);
    dialog_->exec();
    dialog_->attach(nullptr);
}

std::optional<UserConeRings> QtConeDialogsView::editUserCones(const UserConeForm& form) {
    UserConeDialog editor(form, dialogParent(parent_));
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return editor.selected();
}

void QtConeDialogsView::closeDefaultCone() { dialog_.reset(); }

}  // namespace talmaro::ui
