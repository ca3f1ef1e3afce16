/*
 * Builds the plan editor's modal dialog and carries events between its inputs and a
 * PlanEditorFlow, which decides what they lead to. Signals from the inputs reach the flow through
 * handle(), which closes the dialog once the flow reports that the edit has ended. Values travel
 * the other way through showValues(), with the inputs' signals blocked so that showing a value
 * does not come back as an edit. QtPlanEditorView owns the dialog: opening creates it, running
 * blocks until it is closed, and its inputs stay readable until closePlanEditor() destroys it.
 */
#include "ui/PlanEditorDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/PlanDialogWidgets.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {

// The buddy receives the focus when the label's mnemonic is pressed; a null buddy suits a caption
// whose value cannot be edited.
QLabel* caption(const std::string& text, const QString& name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(toQt(text), parent);
    label->setObjectName(name + "_LABEL");
    label->setBuddy(buddy);
    return label;
}

// Width of a field for a count of up to four digits, with `extra` for its frame and buttons.
int countWidth(const QWidget* widget, int extra) {
    // Five zeros leave one digit to spare, measured in the widget's own font.
    return QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("00000")) + extra;
}

constexpr int kSpinExtra = 40;     // frame and arrows of a count input
constexpr int kDisplayExtra = 12;  // frame of a display

// A number the editor shows but the person does not enter.
QLabel* display(const char* name, int extra, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(countWidth(label, extra));
    return label;
}

QLineEdit* nameInput(const char* name, QWidget* parent) {
    auto* input = new CommitLineEdit(parent);
    input->setObjectName(name);
    input->setFont(nameFont());
    // The same limit as in NameValidator; a ninth typed character is refused and makes the input
    // emit inputRejected, which NameRuleHint listens to.
    input->setMaxLength(8);
    input->setMinimumWidth(nameFieldWidth(10));
    return input;
}

// The range holds nothing but 1 until showValues() raises the maximum; the real limits are not
// known while the dialog is being built.
QSpinBox* countInput(const char* name, QWidget* parent) {
    auto* input = new CommitSpinBox(parent);
    input->setObjectName(name);
    input->setRange(1, 1);
    // A typed number counts when it is confirmed, not at every key.
    input->setKeyboardTracking(false);
    input->setAlignment(Qt::AlignRight);
    input->setMinimumWidth(countWidth(input, kSpinExtra));
    return input;
}

// Leaves a label alone when its number is unchanged, which spares a needless layout and repaint at
// each refresh.
void setLabelNumber(QLabel* label, int value) {
    const QString text = QString::number(value);
    if (label->text() != text) label->setText(text);
}

}  // namespace

PlanEditorDialog::PlanEditorDialog(const PlanEditorTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName("PROGPROJ");
    setWindowTitle(toQt(texts.title));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    projectName_ = nameInput("PROGPROJ_PROJECTNAME", this);
    userName_ = nameInput("PROGPROJ_USERNAME", this);
    coneType_ = new QComboBox(this);
    coneType_->setObjectName("PROGPROJ_CONUSTYPE");
    coneType_->setFont(nameFont());
    for (const std::string& item : texts.coneItems) coneType_->addItem(toQt(item));
    // Room for the whole list without scrolling when it has 11 items, the last two being the user
    // cones at indexes 9 and 10.
    coneType_->setMaxVisibleItems(11);
    penSpeed_ = new QComboBox(this);
    penSpeed_->setObjectName("PROGPROJ_PENSPEED");
    for (const std::string& item : texts.speedItems) penSpeed_->addItem(toQt(item));
    plotCount_ = countInput("PROGPROJ_NROFPLOTS", this);
    pensPerPlot_ = countInput("PROGPROJ_NROFPENPERPLOT", this);
    maxPlots_ = display("PROGPROJ_MAXNUMMEROFPLOTS", kDisplayExtra, this);
    maxPens_ = display("PROGPROJ_MAXNUMMEROFPENPERPLOT", kDisplayExtra, this);
    // Under the two counts and as wide as they are, being their product.
    projectPens_ = display("PROGPROJ_PROJECTPENS", kSpinExtra, this);
    availPens_ = display("PROGPROJ_AVAILPENS", kDisplayExtra, this);

    const QString maximum = toQt(texts.maximumLabel);
    int row = 0;
    // Adds one line to the grid and moves `row` on: caption and input, and for a count also its
    // maximum in columns 2 and 3. Object names must be set before the call, since the captions
    // derive theirs from them: PROGPROJ_NROFPLOTS gets the caption PROGPROJ_NROFPLOTS_LABEL.
    auto addRow = [&](const std::string& text, QWidget* input, QLabel* limit = nullptr) {
        grid->addWidget(caption(text, input->objectName(), input, this), row, 0);
        grid->addWidget(input, row, 1, Qt::AlignLeft);
        if (limit) {
            auto* limitCaption = new QLabel(maximum, this);
            limitCaption->setObjectName(limit->objectName() + "_LABEL");
            grid->addWidget(limitCaption, row, 2);
            grid->addWidget(limit, row, 3);
        }
        ++row;
    };
    addRow(texts.projectNameLabel, projectName_);
    addRow(texts.userNameLabel, userName_);
    auto* rule = new NameRuleHint(toQt(texts.nameRuleText), this);
    rule->setObjectName("PROGPROJ_NAMERULE");
    // One hint serves both names; watch() also gives each input its validator, so an input left
    // out here would accept any character.
    rule->watch(projectName_);
    rule->watch(userName_);
    grid->addWidget(rule, row++, 1, 1, 3);
    addRow(texts.coneTypeLabel, coneType_);
    addRow(texts.penSpeedLabel, penSpeed_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row++, 0, 1, 4);
    addRow(texts.plotCountLabel, plotCount_, maxPlots_);
    addRow(texts.pensPerPlotLabel, pensPerPlot_, maxPens_);
    // Laid out by hand instead of with addRow(), which would make the display the buddy of its
    // caption although it takes no input.
    grid->addWidget(caption(texts.projectPensLabel, projectPens_->objectName(), nullptr, this), row,
                    0);
    grid->addWidget(projectPens_, row, 1, Qt::AlignLeft);
    {
        auto* limitCaption = new QLabel(maximum, this);
        limitCaption->setObjectName("PROGPROJ_AVAILPENS_LABEL");
        grid->addWidget(limitCaption, row, 2);
        grid->addWidget(availPens_, row, 3);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    auto* plotNames = new QPushButton(toQt(texts.plotNamesText), this);
    plotNames->setObjectName("PROGPROJ_PLOTNAME");
    auto* cancel = new QPushButton(toQt(texts.cancelText), this);
    cancel->setObjectName("PROGPROJ_CANCEL");
    auto* ok = new QPushButton(toQt(texts.okText), this);
    ok->setObjectName("PROGPROJ_OKBUTTON");
    ok->setDefault(true);
    buttons->addWidget(plotNames);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint: the person cannot resize it, and it follows
    // when its contents need more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    keepTitleWhole(this);

    // Every lookup by id goes through this table, including the tab order just below, so it has to
    // be filled before control() is first called. The displays are missing from it because they
    // take no focus and commit nothing.
    controls_ = {
        {PlanEditorControl::projectName, projectName_},
        {PlanEditorControl::userName, userName_},
        {PlanEditorControl::coneType, coneType_},
        {PlanEditorControl::penSpeed, penSpeed_},
        {PlanEditorControl::plotCount, plotCount_},
        {PlanEditorControl::pensPerPlot, pensPerPlot_},
        {PlanEditorControl::plotNames, plotNames},
        {PlanEditorControl::cancel, cancel},
        {PlanEditorControl::ok, ok},
    };
    // Links neighbours pairwise, first to second, second to third and so on. Writing i + 1 <
    // size() keeps the last pair inside the array and avoids the unsigned wrap of size() - 1.
    for (std::size_t i = 0; i + 1 < PLAN_EDITOR_TAB_ORDER.size(); ++i)
        setTabOrder(control(PLAN_EDITOR_TAB_ORDER[i]), control(PLAN_EDITOR_TAB_ORDER[i + 1]));

    connect(projectName_, &QLineEdit::editingFinished, this,
            [this] { committed(PlanEditorControl::projectName); });
    connect(userName_, &QLineEdit::editingFinished, this,
            [this] { committed(PlanEditorControl::userName); });
    // activated comes only from a choice by the person, not from setCurrentIndex(), and also when
    // the item already chosen is picked again.
    connect(coneType_, &QComboBox::activated, this,
            [this] { committed(PlanEditorControl::coneType); });
    connect(penSpeed_, &QComboBox::activated, this,
            [this] { committed(PlanEditorControl::penSpeed); });
    // A step with the arrows changes the value at once; Return or leaving the input commits it.
    for (QSpinBox* count : {plotCount_, pensPerPlot_})
        connect(count, &QSpinBox::valueChanged, this,
                [this] { handle([](PlanEditorFlow& flow) { flow.valuesChanged(); }); });
    connect(plotCount_, &QSpinBox::editingFinished, this,
            [this] { committed(PlanEditorControl::plotCount); });
    connect(pensPerPlot_, &QSpinBox::editingFinished, this,
            [this] { committed(PlanEditorControl::pensPerPlot); });
    connect(plotNames, &QPushButton::clicked, this,
            [this] { committed(PlanEditorControl::plotNames); });
    connect(cancel, &QPushButton::clicked, this, [this] { committed(PlanEditorControl::cancel); });
    connect(ok, &QPushButton::clicked, this, [this] { committed(PlanEditorControl::ok); });
}

// Gives nullptr for an id that has no entry in controls_.
QWidget* PlanEditorDialog::control(PlanEditorControl control) const {
    const auto found = controls_.find(control);
    return found == controls_.end() ? nullptr : found->second;
}

// The blockers last to the end of the function. Without them a changed count would emit
// valueChanged and call the flow's valuesChanged() from the middle of a refresh, while later
// inputs still hold old values.
void PlanEditorDialog::showValues(const PlanEditorValues& values) {
    const QSignalBlocker quietProject(projectName_), quietUser(userName_), quietCone(coneType_),
        quietSpeed(penSpeed_), quietPlots(plotCount_), quietPens(pensPerPlot_);
    // Only what differs is set, so that an input being typed in keeps its cursor.
    const QString project = nameForInput(values.projectName);
    // nameForInput() has dropped the trailing blanks, so a stored "AB" padded to 8 characters
    // equals a typed "AB" and the input is not touched.
    if (projectName_->text() != project) projectName_->setText(project);
    const QString user = nameForInput(values.userName);
    if (userName_->text() != user) userName_->setText(user);
    // Indexes 9 and 10 exist only in a list of at least 11 items. Unused user cones are hidden,
    // not removed, so that the indexes of the list stay the same for coneIndex.
    if (coneType_->count() > 10) {
        coneType_->setItemText(9, toQt(values.userCone10Text));
        coneType_->setItemText(10, toQt(values.userCone11Text));
        // setRowHidden() belongs to QListView, not to the general view type that view() returns;
        // with another kind of view both rows would stay visible.
        auto* list = qobject_cast<QListView*>(coneType_->view());
        if (list) {
            list->setRowHidden(9, !values.userCone10Shown);
            list->setRowHidden(10, !values.userCone11Shown);
        }
    }
    coneType_->setCurrentIndex(values.coneIndex);
    penSpeed_->setCurrentIndex(values.speedIndex);
    // The maximum goes first because setValue() clamps to the range: with the initial maximum of
    // 1, a count of 12 set before it would end up as 1.
    plotCount_->setMaximum(values.maxPlots);
    plotCount_->setValue(values.plotCount);
    pensPerPlot_->setMaximum(values.maxPens);
    pensPerPlot_->setValue(values.pensPerPlot);
    setLabelNumber(maxPlots_, values.maxPlots);
    setLabelNumber(maxPens_, values.maxPens);
    setLabelNumber(projectPens_, values.projectPens);
    setLabelNumber(availPens_, values.availPens);
}

PlanEditorInputs PlanEditorDialog::inputs() const {
    // Filled by position: both counts come before the two list indexes. These four are all ints,
    // so a swapped pair would still compile. A list without a selection gives -1.
    return {fromQt(projectName_->text()), fromQt(userName_->text()), plotCount_->value(),
            pensPerPlot_->value(),        coneType_->currentIndex(), penSpeed_->currentIndex()};
}

// Climbs from the focused widget through its parents until one is found in controls_, and stops at
// the dialog itself. Nothing is returned when no widget has the focus or it lies outside the
// table.
std::optional<PlanEditorControl> PlanEditorDialog::focusedControl() const {
    // The focus may sit in a part of a control (the text of a spin box).
    for (QWidget* widget = focusWidget(); widget && widget != this; widget = widget->parentWidget())
        for (const auto& [id, candidate] : controls_)
            if (candidate == widget) return id;
    return std::nullopt;
}

// Selects the text of a name or count so that typing replaces it. Moving the focus can finish the
// edit in the input being left, which calls committed() before setFocus() returns; a flow that
// calls this must expect to be entered again.
void PlanEditorDialog::focusControl(PlanEditorControl id) {
    QWidget* widget = control(id);
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* count = qobject_cast<QSpinBox*>(widget)) count->selectAll();
}

// QDialog calls this for Escape and for the window's close button. The request goes to the flow,
// and the dialog stays open unless the flow ends the edit.
void PlanEditorDialog::reject() {
    handle([](PlanEditorFlow& flow) { flow.closeRequested(); });
}

void PlanEditorDialog::committed(PlanEditorControl control) {
    handle([control](PlanEditorFlow& flow) { flow.controlCommitted(control); });
}

// Common path for what the person does in the dialog. Without a flow there is nobody to ask, so a
// visible dialog just closes; the base class version is named because the override would lead
// straight back here. Once the edit has ended, late signals are dropped, such as an input
// finishing its editing while the dialog closes.
void PlanEditorDialog::handle(const std::function<void(PlanEditorFlow&)>& action) {
    if (!flow_) {
        if (isVisible()) QDialog::reject();
        return;
    }
    if (flow_->editEnded()) return;
    action(*flow_);
    // flow_ is tested again because the action may run further events, during which it can be
    // detached. The result is Accepted even after a cancel: runPlanEditor() ignores it, and the
    // outcome is the flow's to know.
    if (flow_ && flow_->editEnded()) done(QDialog::Accepted);
}

QtPlanEditorView::~QtPlanEditorView() = default;

// Creates the dialog without showing it, so that values can be filled in first. dialog_ owns it
// although it has a Qt parent, so it must be closed before that parent is destroyed.
void QtPlanEditorView::openPlanEditor(const PlanEditorTexts& texts) {
    dialog_ = std::make_unique<PlanEditorDialog>(texts, dialogParent(parent_));
}

void QtPlanEditorView::showPlanEditorValues(const PlanEditorValues& values) {
    if (dialog_) dialog_->showValues(values);
}

// Default inputs are returned when no dialog is open.
PlanEditorInputs QtPlanEditorView::readPlanEditorInputs() const {
    return dialog_ ? dialog_->inputs() : PlanEditorInputs{};
}

std::optional<PlanEditorControl> QtPlanEditorView::focusedControl() const {
    return dialog_ ? dialog_->focusedControl() : std::nullopt;
}

void QtPlanEditorView::focusControl(PlanEditorControl control) {
    if (dialog_) dialog_->focusControl(control);
}

// The flow is attached only while exec() runs its event loop, so the dialog keeps no pointer to it
// afterwards. closePlanEditor() has to wait until this returns, because dialog_ is used once more
// after exec().
void QtPlanEditorView::runPlanEditor(PlanEditorFlow& flow) {
    if (!dialog_) return;
    dialog_->attach(&flow);
    dialog_->exec();
    dialog_->attach(nullptr);
}

// Does nothing when no dialog is open; afterwards the other methods do nothing or return empty
// results until the next openPlanEditor().
void QtPlanEditorView::closePlanEditor() { dialog_.reset(); }

// Must happen in this body, while flow_ and controls_ still exist: the base destructors, which
// take the child inputs down, run after the members are gone.
PlanEditorDialog::~PlanEditorDialog() { disconnectInputs(this); }

}  // namespace talmaro::ui
