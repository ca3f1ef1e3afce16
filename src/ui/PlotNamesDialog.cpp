/*
 * Builds a modal panel of numbered name fields and passes what the person does in it to a
 * PlotNamesFlow, which decides what follows. Fields, buttons and the close box all report through
 * PlotNamesDialog::handle, which closes the dialog once the flow says it has finished. In the
 * other direction QtPlotNamesView, the owner of the dialog, writes rows, warnings and button
 * states into it. openPlotNames has to come first: without a dialog the other calls do nothing or
 * return empty values.
 */
#include "ui/PlotNamesDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/PlanDialogWidgets.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {

// A hidden widget keeps its space in the layout, so the rows and buttons do not move when a page
// shows fewer plots.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

PlotNamesDialog::PlotNamesDialog(const PlotNamesTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName("PLOTNAMES");
    setWindowTitle(toQt(texts.title));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    auto* nameHeading = new QLabel(toQt(texts.nameLabel), this);
    nameHeading->setObjectName("PLOTNAMES_NAMELABEL");
    grid->addWidget(nameHeading, 0, 1);
    // Rows count from 1 because grid row 0 holds the heading; the arrays count from 0, so row 1
    // lies in names_[0].
    for (int row = 1; row <= PLOT_NAME_ROWS; ++row) {
        const QString suffix = QString::number(row);
        auto* number = new QLabel(this);
        number->setObjectName("PLOTNAMES_PLOTNR" + suffix);
        number->setFont(nameFont());
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setMinimumWidth(nameFieldWidth(4) - 12);  // room for plot 1500
        keepPlaceWhenHidden(number);
        auto* name = new CommitLineEdit(this);
        name->setObjectName("PLOTNAMES_PLOTNAME" + suffix);
        name->setAccessibleName(toQt(texts.nameLabel));
        name->setFont(nameFont());
        name->setMaxLength(8);
        name->setMinimumWidth(nameFieldWidth(10));
        keepPlaceWhenHidden(name);
        grid->addWidget(number, row, 0);
        grid->addWidget(name, row, 1);
        numbers_[static_cast<std::size_t>(row - 1)] = number;
        names_[static_cast<std::size_t>(row - 1)] = name;
        connect(name, &QLineEdit::editingFinished, this,
                [this, row] { handle([row](PlotNamesFlow& flow) { flow.nameCommitted(row); }); });
    }
    // The empty third column takes the extra width of a widened window, so the names stay beside
    // their numbers.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    auto* rule = new NameRuleHint(toQt(texts.ruleText), this);
    rule->setObjectName("PLOTNAMES_NAMERULE");
    for (QLineEdit* name : names_) rule->watch(name);
    layout->addWidget(rule);
    warning_ = new QLabel(this);
    warning_->setObjectName("PLOTNAMES_WARNING");
    warning_->setStyleSheet("QLabel { color: #b00020; }");
    warning_->setVisible(false);
    layout->addWidget(warning_);
    layout->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton(toQt(texts.previousText), this);
    previous_->setObjectName("PLOTNAMES_PREVPLOTNAMES");
    next_ = new QPushButton(toQt(texts.nextText), this);
    next_->setObjectName("PLOTNAMES_NEXTPLOTNAMES");
    auto* ok = new QPushButton(toQt(texts.okText), this);
    ok->setObjectName("PLOTNAMES_OKBUTTON");
    ok->setDefault(true);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    keepTitleWhole(this);
    // Links each name to the one below it, from the top down, so that Tab walks through the names
    // in row order.
    for (int row = 0; row + 1 < PLOT_NAME_ROWS; ++row)
        setTabOrder(names_[static_cast<std::size_t>(row)],
                    names_[static_cast<std::size_t>(row + 1)]);

    connect(previous_, &QPushButton::clicked, this,
            [this] { handle([](PlotNamesFlow& flow) { flow.previousPressed(); }); });
    connect(next_, &QPushButton::clicked, this,
            [this] { handle([](PlotNamesFlow& flow) { flow.nextPressed(); }); });
    connect(ok, &QPushButton::clicked, this,
            [this] { handle([](PlotNamesFlow& flow) { flow.okPressed(); }); });
}

// Fills one row, counted from 1; a row outside the range is ignored. A hidden row still gets its
// number and text, so nothing of the page before stays in it.
void PlotNamesDialog::showRow(int row, const QString& number, const QString& name, bool visible) {
    QLineEdit* input = nameInput(row);
    if (!input) return;
    QLabel* label = numbers_[static_cast<std::size_t>(row - 1)];
    label->setText(number);
    label->setVisible(visible);
    // Stays in force to the end of the method, past setVisible: hiding a field that has the focus
    // makes it lose the focus, and the editingFinished from that would reach the flow as a name
    // typed by the person.
    const QSignalBlocker quiet(input);
    input->setText(name);
    input->setVisible(visible);
}

QLineEdit* PlotNamesDialog::nameInput(int row) const {
    if (row < 1 || row > PLOT_NAME_ROWS) return nullptr;
    return names_[static_cast<std::size_t>(row - 1)];
}

void PlotNamesDialog::showWarning(const QString& text) {
    warning_->setText(text);
    warning_->setVisible(!text.isEmpty());
}

void PlotNamesDialog::setPageButtons(bool previousEnabled, bool nextEnabled) {
    previous_->setEnabled(previousEnabled);
    next_->setEnabled(nextEnabled);
}

// Takes the same way as the OK button, so the dialog stays open if the flow has not finished after
// okPressed.
void PlotNamesDialog::reject() {
    handle([](PlotNamesFlow& flow) { flow.okPressed(); });
}

// The one way from the widgets to the flow. With no flow attached, an action closes the dialog as
// rejected.
void PlotNamesDialog::handle(const std::function<void(PlotNamesFlow&)>& action) {
    if (!flow_) {
        QDialog::reject();
        return;
    }
    // Closing the dialog takes the focus from a field, which can send one more editingFinished; a
    // finished flow must not get it.
    if (flow_->finished()) return;
    action(*flow_);
    // flow_ is tested again because the action may have detached it. done() ends the exec() in
    // runPlotNames.
    if (flow_ && flow_->finished()) done(QDialog::Accepted);
}

QtPlotNamesView::~QtPlotNamesView() = default;

void QtPlotNamesView::openPlotNames(const PlotNamesTexts& texts) {
    dialog_ = std::make_unique<PlotNamesDialog>(texts, dialogParent(parent_));
}

void QtPlotNamesView::showPlotRow(int row, const std::string& number, const std::string& name,
                                  bool visible) {
    if (dialog_) dialog_->showRow(row, toQt(number), nameForInput(name), visible);
}

// An empty string stands for an empty field as well as for a missing row or dialog.
std::string QtPlotNamesView::plotNameText(int row) const {
    QLineEdit* input = dialog_ ? dialog_->nameInput(row) : nullptr;
    return input ? fromQt(input->text()) : std::string();
}

void QtPlotNamesView::setPlotNameText(int row, const std::string& name) {
    QLineEdit* input = dialog_ ? dialog_->nameInput(row) : nullptr;
    if (!input) return;
    // Text set by the program must not come back through the field's signals as if it had been
    // typed.
    const QSignalBlocker quiet(input);
    input->setText(nameForInput(name));
}

void QtPlotNamesView::showNameWarning(const std::string& text) {
    if (dialog_) dialog_->showWarning(toQt(text));
}

void QtPlotNamesView::setPageButtons(bool previousEnabled, bool nextEnabled) {
    if (dialog_) dialog_->setPageButtons(previousEnabled, nextEnabled);
}

bool QtPlotNamesView::plotNameHasFocus(int row) const {
    QLineEdit* input = dialog_ ? dialog_->nameInput(row) : nullptr;
    // focusWidget() is asked of the dialog, not of the application, so the answer holds even while
    // another window is active.
    return input && dialog_->focusWidget() == input;
}

void QtPlotNamesView::focusPlotName(int row) {
    QLineEdit* input = dialog_ ? dialog_->nameInput(row) : nullptr;
    if (!input) return;
    input->setFocus(Qt::OtherFocusReason);
    // With the old name selected, the first key typed replaces it.
    input->selectAll();
}

// Blocks until the dialog is done. The flow belongs to the caller, so it is detached before
// returning. closePlotNames must wait until then, as dialog_ is used once more after exec().
void QtPlotNamesView::runPlotNames(PlotNamesFlow& flow) {
    if (!dialog_) return;
    dialog_->attach(&flow);
    dialog_->exec();
    dialog_->attach(nullptr);
}

void QtPlotNamesView::closePlotNames() { dialog_.reset(); }

// The fields are still alive here; QWidget deletes them only after this body, when the members
// that handle uses are gone.
PlotNamesDialog::~PlotNamesDialog() { disconnectInputs(this); }

}  // namespace talmaro::ui
