#include "ui/MainWindow.h"

#include <set>

#include <QUrl>

#include <QTimer>

#include <QMimeData>

#include <QFileInfo>

#include <QDropEvent>

#include <QDragEnterEvent>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/ColourSwatch.h"
#include "ui/GraphWidget.h"
#include "ui/Mnemonics.h"
#include "ui/TextConvert.h"
#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

namespace {

// The width a read-only field needs to show `text` whole, frame and margins included.
int fieldWidthFor(const QLineEdit* field, const QString& text) {
    // The style works out the outer size from the contents, so it needs the field's state and
    // frame width first. A text of 120 pixels asks for contents of 130, and the style adds its
    // frame to that.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    // The text, the line edit's own margin of 2 pixels each side and a little slack.
    const QSize contents(field->fontMetrics().horizontalAdvance(text) + 10, field->fontMetrics().height());
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width();
}

}  // namespace

// The model is held by reference, so it must outlive the window. Widgets are created empty here
// and get their words from the sync() at the end, which needs all of them to exist.
MainWindow::MainWindow(const MainScreen& screen, QWidget* parent)
    : QMainWindow(parent), screen_(screen) {
    setObjectName("MAIN");
    resize(1180, 780);
    // This has to come first: the next two calls look up the load and save items in the maps it
    // fills, and would add nothing if they were missing.
    buildMenus();
    buildRecentFilesMenu();
    buildExportMenu();
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 6, 8, 8);
    columns->setSpacing(10);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(buildHeaderFields());
    graph_ = new GraphWidget(screen_.graph, central);
    left->addWidget(graph_, 1);
    // With stretch here and none on the right column, extra window width goes to the graph side.
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName("MAIN_TABS");
    tabs_->addTab(buildLegend(), QString());
    // As wide as the legend and the buttons below need in the language shown.
    tabs_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    right->addWidget(tabs_, 1);

    auto* buttons = new QGridLayout;
    previous_ = new QPushButton(central);
    previous_->setObjectName("MAIN_PREVPLOT");
    next_ = new QPushButton(central);
    next_->setObjectName("MAIN_NEXTPLOT");
    average_ = new QPushButton(central);
    average_->setObjectName("MAIN_AVERAGE");
    average_->setCheckable(true);
    buttons->addWidget(previous_, 0, 0);
    buttons->addWidget(next_, 0, 1);
    buttons->addWidget(average_, 1, 0, 1, 2);
    right->addLayout(buttons);
    columns->addLayout(right);
    setCentralWidget(central);

    connect(next_, &QPushButton::clicked, this, [this] { if (!syncing_) emit nextPlotPressed(); });
    connect(previous_, &QPushButton::clicked, this,
            [this] { if (!syncing_) emit previousPlotPressed(); });
    // Qt has already flipped the button when this runs. Resetting the revision makes the next
    // sync() compare the controls again even if the program refused the change and its revision
    // stayed the same.
    connect(average_, &QPushButton::clicked, this, [this] {
        if (syncing_) return;
        syncedScreenRevision_ = -1;  // the button shows the program's state, not its own
        emit averageToggled();
    });
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // syncing the list does not echo back. What is sent is the plot number stored with the item,
    // not its position in the list.
    connect(plotRing_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (!syncing_) emit plotChosen(plotRing_->itemData(index).toInt());
    });
    // Both stored revisions are still -1 here, so this first pass fills in the menus and the
    // controls.
    sync();
}

namespace {

// A local .pen or .pla file among the dropped URLs; empty when there is none.
QString droppedFile(const QMimeData* data) {
    // The first match in the order of the drop wins and the rest are ignored: of notes.txt, A.PEN
    // and b.pla the path of A.PEN is returned. The suffix is lowered first, so case does not
    // matter.
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == "pen" || suffix == "pla") return path;
    }
    return {};
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the drag is accepted here, Qt does not deliver the drop that would follow.
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (openDropped(event->mimeData())) event->acceptProposedAction();
}

bool MainWindow::openDropped(const QMimeData* data) {
    // The path is copied out now because the dropped data belongs to the event and may be gone
    // when the timer fires. With the window as the timer's context, the call is cancelled if the
    // window is destroyed first.
    const QString path = droppedFile(data);
    if (path.isEmpty()) return false;
    // Opened after the drop has returned to the dragging program, as a menu item would be.
    QTimer::singleShot(0, this, [this, path] { emit openRequested(path); });
    return true;
}

// File > Export, right after the text export (Save): the exports of the loaded file for other
// programs (GIS, spreadsheets) add their items to it.
void MainWindow::buildExportMenu() {
    // The count comes before the lookup because operator[] would add a null entry for an unknown
    // number. If the item or its menu is absent, no submenu is made and exportMenu_ stays null, so
    // users of exportMenu() must allow for that.
    QAction* save = actions_.count(menu::SAVE) ? actions_[menu::SAVE] : nullptr;
    QMenu* files = menus_.count(menu::FILES) ? menus_[menu::FILES] : nullptr;
    if (!save || !files) return;
    const QList<QAction*> items = files->actions();
    const int at = static_cast<int>(items.indexOf(save));
    // Qt inserts in front of an action, so the one after Save is needed. In a menu of Load, Save,
    // Print, Save is at 1 and Print is the answer; with Save last the result is null, and
    // insertMenu then appends.
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    exportMenu_ = new QMenu(tr("Export"), files);
    exportMenu_->setObjectName("EXPORT");
    files->insertMenu(before, exportMenu_);
}

// These two menus are not entries of the screen model, so syncMenus() never renames them. Either
// may be null when its neighbour in the menu was not found.
void MainWindow::retitleAddedMenus() {
    if (exportMenu_) exportMenu_->setTitle(tr("Export"));
    if (recentMenu_) recentMenu_->setTitle(tr("Recent files"));
}

void MainWindow::changeEvent(QEvent* event) {
    // The titles are fetched again through tr(), which by now answers in the new language.
    if (event->type() == QEvent::LanguageChange) retitleAddedMenus();
    QMainWindow::changeEvent(event);
}

// File > Recent files, right after Load file: filled from the list each time it opens.
void MainWindow::buildRecentFilesMenu() {
    QAction* load = actions_.count(menu::LOAD) ? actions_[menu::LOAD] : nullptr;
    QMenu* files = menus_.count(menu::FILES) ? menus_[menu::FILES] : nullptr;
    if (!load || !files) return;
    const QList<QAction*> items = files->actions();
    const int at = static_cast<int>(items.indexOf(load));
    // Found the same way as for the export menu: the action after Load, or null to append at the
    // end.
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    auto* recent = new QMenu(tr("Recent files"), files);
    recentMenu_ = recent;
    recent->setObjectName("RECENT_FILES");
    files->insertMenu(before, recent);
    // Clearing deletes the actions of the previous opening along with their connections, so
    // entries do not pile up. The source of the list is asked at this moment, which lets it be set
    // after the window is built; with no source the menu shows just the disabled line.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        const std::vector<std::string> list = recent_ ? recent_() : std::vector<std::string>{};
        if (list.empty()) recent->addAction(tr("(none)"))->setEnabled(false);
        int n = 0;
        for (const std::string& file : list) {
            const QString path = QString::fromStdString(file);
            // The ampersand makes the digit the access key: the first file, plot.pen, reads "&1
            // plot.pen". The label has the bare file name, so the full path goes into the tips
            // below.
            const QString label = QString("&%1 %2").arg(++n).arg(QFileInfo(path).fileName());
            QAction* action = recent->addAction(label);
            action->setToolTip(path);
            action->setStatusTip(path);
            connect(action, &QAction::triggered, this, [this, path] { emit openRequested(path); });
        }
    });
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("HEADER");
    // A parent must come before its children in the entries, since each child finds its menu by
    // the parent's number. An entry whose parent has no menu is left out.
    for (const MenuEntry& e : screen_.menus.entries()) {
        switch (e.kind) {
            case MenuKind::Menu: {
                QMenu* m = bar->addMenu(toQt(e.label));
                m->setObjectName(QString::fromLatin1(e.name.c_str()));
                menus_[e.number] = m;
                // Storing the menu's own action lets syncMenus() treat menus and items alike.
                actions_[e.number] = m->menuAction();
                break;
            }
            case MenuKind::Submenu:
                break;  // made together with the item that carries it
            case MenuKind::Separator: {
                QMenu* parentMenu = menus_[e.parent];
                if (parentMenu) actions_[e.number] = parentMenu->addSeparator();
                break;
            }
            case MenuKind::Item: {
                QMenu* parentMenu = menus_[e.parent];
                if (!parentMenu) break;
                // An item carries a submenu when the very next number is a submenu entry naming it
                // as parent. With item 12 and submenu 13, the menu is stored under 13, where its
                // children look for it, and its action under 12, where the label and the dimming
                // are synced. Such an item gets no trigger handler, as it just opens.
                const MenuEntry& following = screen_.menus.entry(e.number + 1);
                if (following.kind == MenuKind::Submenu && following.parent == e.number) {
                    QMenu* sub = parentMenu->addMenu(toQt(e.label));
                    sub->setObjectName(QString::fromLatin1(following.name.c_str()));
                    sub->menuAction()->setObjectName(QString::fromLatin1(e.name.c_str()));
                    menus_[following.number] = sub;
                    actions_[e.number] = sub->menuAction();
                    break;
                }
                QAction* action = parentMenu->addAction(toQt(e.label));
                action->setObjectName(QString::fromLatin1(e.name.c_str()));
                if (!e.shortcuts.empty()) {
                    QList<QKeySequence> keys;
                    for (const std::string& key : e.shortcuts)
                        keys << QKeySequence(QString::fromLatin1(key.c_str()));
                    action->setShortcuts(keys);
                    addAction(action);  // the keys work wherever the focus is in the window
                }
                // Copied because the handler outlives the loop, while e refers to the entry of
                // this round.
                const int number = e.number;
                connect(action, &QAction::triggered, this, [this, action, number] {
                    if (syncing_) return;
                    // Qt flips a checkable item by itself; the mark shows the program's
                    // choice, which the command may or may not change (choosing the checked
                    // language keeps it checked).
                    if (action->isCheckable()) {
                        // setChecked does not emit triggered, so putting the mark back cannot
                        // start the command a second time. It is done before the signal, so the
                        // sync that follows starts from the program's state.
                        action->setChecked(screen_.menus.isChecked(number));
                        syncedMenuRevision_ = -1;
                    }
                    emit menuCommitted(number);
                });
                actions_[e.number] = action;
                break;
            }
        }
    }
}

QWidget* MainWindow::buildHeaderFields() {
    auto* box = new QFrame(this);
    box->setObjectName("MAIN_DECORATION");
    box->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    QFont valueFont = font();
    valueFont.setPointSizeF(valueFont.pointSizeF() * 1.1);
    valueFont.setBold(true);

    // Each logical column takes two grid columns, label then value: column 2 uses grid columns 4
    // and 5. The plot name becomes a list and is kept out of fields_, so the text loop in
    // syncControls() does not touch it.
    const auto addField = [&](Control control, int row, int column, int stretch) {
        auto* label = new QLabel(box);
        label->setObjectName(QString(controlName(control)) + "_LABEL");
        fieldLabels_[control] = label;
        grid->addWidget(label, row, column * 2);
        if (control == Control::MAIN_PLOTNAME) {
            // The list takes the value font from a holder of its own: set on the list itself,
            // a font makes Qt build the list's popup at once, which an empty list never needs.
            auto* holder = new QWidget(box);
            holder->setFont(valueFont);
            auto* holderLayout = new QHBoxLayout(holder);
            holderLayout->setContentsMargins(0, 0, 0, 0);
            plotRing_ = new QComboBox(holder);
            plotRing_->setObjectName("MAIN_PLOTNAME");
            plotRing_->setMinimumWidth(150);
            holderLayout->addWidget(plotRing_);
            label->setBuddy(plotRing_);
            grid->addWidget(holder, row, column * 2 + 1);
        } else {
            auto* field = new QLineEdit(box);
            field->setObjectName(controlName(control));
            field->setReadOnly(true);
            field->setFont(valueFont);
            field->setFocusPolicy(Qt::NoFocus);
            fields_[control] = field;
            grid->addWidget(field, row, column * 2 + 1);
        }
        grid->setColumnStretch(column * 2 + 1, stretch);
    };
    // Both rows set the stretch of the same grid columns and the later call stands: the date asks
    // for 1, the coordinates below it for 3, so the value columns end up with 2, 2 and 3.
    addField(Control::MAIN_PROJECTNAME, 0, 0, 2);
    addField(Control::MAIN_PLOTNAME, 0, 1, 2);
    addField(Control::MAIN_PLOTDATE, 0, 2, 1);
    addField(Control::MAIN_CONEINDEX, 1, 0, 2);
    addField(Control::MAIN_MOISTURE, 1, 1, 2);
    addField(Control::MAIN_GPSCOOR, 1, 2, 3);

    status_ = new QLabel(box);
    status_->setObjectName("MAIN_SONDEXSTATUS");
    status_->setText(QString::fromUtf8("\u25CF Sondex"));
    // Green and bold through the palette and the font: a style sheet would bring Qt's
    // style-sheet machinery into every start.
    QPalette statusPalette = status_->palette();
    statusPalette.setColor(QPalette::WindowText, QColor(0x1f, 0x7a, 0x2e));
    status_->setPalette(statusPalette);
    QFont statusFont = status_->font();
    statusFont.setBold(true);
    status_->setFont(statusFont);
    // Grid column 6 is the first one after the three label and value pairs, and the label spans
    // both rows.
    grid->addWidget(status_, 0, 6, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QWidget* MainWindow::buildLegend() {
    legendPanel_ = new QWidget(this);
    legendPanel_->setObjectName("PRESSURE");
    auto* layout = new QGridLayout(legendPanel_);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(2);
    // Object names count from 0 and the visible numbers from 1, so the first row is PRESSURE_NAME0
    // and shows 1. That number is a placeholder which syncControls() replaces once the slot has a
    // name.
    for (int i = 0; i < kLegendSlots; ++i) {
        auto* number = new QLabel(QString::number(i + 1), legendPanel_);
        number->setObjectName(QString("PRESSURE_NAME%1").arg(i));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        names_[static_cast<size_t>(i)] = number;
        auto* swatch = new ColourSwatch(legendPanel_);
        swatch->setObjectName(QString("PRESSURE_COLOR%1").arg(i));
        swatch->setFixedSize(22, 12);
        auto* toggle = new QCheckBox(legendPanel_);
        toggle->setObjectName(QString("PRESSURE_ENABLE%1").arg(i));
        // The signal clicked is not sent by setChecked, so only a click reports a toggle, and it
        // reports the slot counted from 0.
        connect(toggle, &QCheckBox::clicked, this, [this, i] {
            if (syncing_) return;
            syncedScreenRevision_ = -1;  // a refused switch-off must show the toggle on again
            emit legendToggled(i);
        });
        swatches_[static_cast<size_t>(i)] = swatch;
        toggles_[static_cast<size_t>(i)] = toggle;
        layout->addWidget(number, i, 0);
        layout->addWidget(swatch, i, 1);
        layout->addWidget(toggle, i, 2);
    }
    layout->setColumnStretch(2, 1);
    depthLabel_ = new QLabel(legendPanel_);
    depthLabel_->setObjectName("PRESSURE_DEPTH_LABEL");
    depthValue_ = new QLabel(legendPanel_);
    depthValue_->setObjectName("PRESSURE_DEPTH");
    depthValue_->setFrameShape(QFrame::StyledPanel);
    depthValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setRowMinimumHeight(kLegendSlots, 8);
    layout->addWidget(depthLabel_, kLegendSlots + 1, 0, 1, 3);
    layout->addWidget(depthValue_, kLegendSlots + 2, 0, 1, 3);
    // The empty last row takes the spare height, which keeps the legend rows together at the top.
    layout->setRowStretch(kLegendSlots + 3, 1);
    return legendPanel_;
}

QAction* MainWindow::menuAction(int number) const {
    // Uses find so that asking for an unknown number leaves the map as it is. Submenu entries have
    // no action under their own number and give null.
    const auto it = actions_.find(number);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::syncTitle() {
    // "file.pen - program", as desktop programs name their window, with "*" in front while
    // downloaded data wait to be saved.
    QString title = toQt(screen_.title);
    if (!screen_.document.empty())
        title = QString::fromLocal8Bit(screen_.document.c_str()) + QStringLiteral(" \u2013 ") +
                title.trimmed();
    if (screen_.unsaved) title = QStringLiteral("* ") + title.trimmed();
    if (windowTitle() != title) setWindowTitle(title);
}

namespace {

// A menu label without its mnemonic mark: "&Save" -> "Save", "A && B" -> "A & B".
QString withoutMnemonic(const QString& label) {
    QString plain;
    for (int i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        plain += label[i];
    }
    return plain;
}

}  // namespace

void MainWindow::markNewerMenuItems() {
    // The items the newer features add to a menu (Export > GIS..., Analysis..., Field map...)
    // get letters by the same rule as the menu's own items, after them, so that the letters of
    // the own items stay as they are and none is used twice in a menu.
    std::set<const QAction*> own;
    for (const auto& [number, action] : actions_) own.insert(action);
    QList<QMenu*> menus = menuBar()->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        if (menu->objectName() == QLatin1String("RECENT_FILES")) continue;  // numbered 1, 2, ...
        QList<QAction*> ordered;
        QStringList labels;
        for (bool ownFirst : {true, false})
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->text().isEmpty()) continue;
                if ((own.count(action) != 0) != ownFirst) continue;
                ordered << action;
                labels << withoutMnemonic(action->text());
            }
        const QStringList marked = withMnemonics(labels);
        for (int i = 0; i < ordered.size(); ++i) {
            QAction* action = ordered[i];
            if (own.count(action) || action->text() == marked[i]) continue;
            action->setText(marked[i]);
            if (QMenu* sub = action->menu()) sub->setTitle(marked[i]);
        }
    }
}

void MainWindow::sync() {
    syncing_ = true;
    syncTitle();
    syncMenus();
    syncControls();
    graph_->refresh();
    syncing_ = false;
}

void MainWindow::syncMenus() {
    // The revision is stored before the work, so a change to the model has to raise it to be seen
    // here.
    if (syncedMenuRevision_ == screen_.menus.revision()) return;
    syncedMenuRevision_ = screen_.menus.revision();
    menuBar()->setEnabled(!screen_.menus.barDimmed());
    // The labels with their mnemonics, chosen among the entries of each menu.
    std::map<int, std::vector<const MenuEntry*>> byMenu;
    // Grouped by parent because access keys have to differ within one menu, not across menus. The
    // entries of the bar form a group of their own.
    for (const MenuEntry& e : screen_.menus.entries())
        if (e.kind == MenuKind::Menu || e.kind == MenuKind::Item) byMenu[e.parent].push_back(&e);
    std::map<int, QString> labels;
    for (const auto& [parent, entries] : byMenu) {
        QStringList plain;
        for (const MenuEntry* e : entries) plain << toQt(e->label);
        const QStringList marked = withMnemonics(plain);
        // Relies on the marked labels coming back in the order they went in: label i belongs to
        // entry i.
        for (int i = 0; i < marked.size(); ++i) labels[entries[static_cast<size_t>(i)]->number] = marked[i];
    }
    for (const MenuEntry& e : screen_.menus.entries()) {
        QAction* action = menuAction(e.number);
        if (!action || e.kind == MenuKind::Separator) continue;
        const QString label = labels[e.number];
        if (action->text() != label) {
            action->setText(label);
            if (QMenu* m = action->menu()) m->setTitle(label);
        }
        // Enabled and dimmed are opposites, so equal values mean the action is out of date:
        // enabled and dimmed both true leads to switching it off.
        if (action->isEnabled() == e.dimmed) action->setEnabled(!e.dimmed);
        // An item becomes checkable the first time it is checked and stays so, which lets its mark
        // be removed later.
        if (e.checked && !action->isCheckable()) action->setCheckable(true);
        if (action->isCheckable() && action->isChecked() != e.checked) action->setChecked(e.checked);
    }
}

void MainWindow::syncControls() {
    if (syncedScreenRevision_ == screen_.revision) return;
    syncedScreenRevision_ = screen_.revision;

    const auto syncButton = [](QPushButton* button, const ControlState& state) {
        const QString label = toQt(state.label);
        if (button->text() != label) button->setText(label);
        if (button->isEnabled() == state.dimmed) button->setEnabled(!state.dimmed);
    };
    syncButton(next_, screen_.control(Control::MAIN_NEXTPLOT));
    syncButton(previous_, screen_.control(Control::MAIN_PREVPLOT));
    const ControlState& average = screen_.control(Control::MAIN_AVERAGE);
    syncButton(average_, average);
    const bool averageOn = average.value != 0;
    if (average_->isChecked() != averageOn) average_->setChecked(averageOn);
    // The button first gets its plain label through syncButton; the text for its on or off state
    // is set after that and is the one that stays.
    const QString averageText = toQt(averageOn ? average.onText : average.offText);
    if (average_->text() != averageText) average_->setText(averageText);

    for (auto& [control, label] : fieldLabels_) {
        const QString text = toQt(screen_.control(control).label);
        if (label->text() != text) label->setText(text);
    }
    for (auto& [control, field] : fields_) {
        const QString text = toQt(screen_.control(control).text);
        if (field->text() != text) field->setText(text);
        // Never narrower than its value: the window stops shrinking before a name is cut.
        field->setMinimumWidth(fieldWidthFor(field, text));
    }

    // The plot ring: plot names with their numbers as values.
    bool ringSame = plotRing_->count() == static_cast<int>(screen_.plotRing.size());
    // The loop stops at the first difference in name or number. An unchanged ring is left alone,
    // so the list is not rebuilt for changes elsewhere on the screen.
    for (int i = 0; ringSame && i < plotRing_->count(); ++i)
        ringSame = plotRing_->itemText(i) == toQt(screen_.plotRing[static_cast<size_t>(i)].label) &&
                   plotRing_->itemData(i).toInt() == screen_.plotRing[static_cast<size_t>(i)].value;
    if (!ringSame) {
        // The list grows with the longest plot name. Set when the first names arrive: the
        // policy makes Qt build the list's popup at once, which an empty list never needs.
        if (!screen_.plotRing.empty() && plotRing_->sizeAdjustPolicy() != QComboBox::AdjustToContents)
            plotRing_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        plotRing_->clear();
        for (const RingItem& item : screen_.plotRing) plotRing_->addItem(toQt(item.label), item.value);
    }
    const ControlState& ring = screen_.control(Control::MAIN_PLOTNAME);
    // The model names the plot by number, and findData turns that into a position. An unknown
    // number gives -1, which leaves the list without a selection. This must follow the refill,
    // because adding to an emptied list selects its first item.
    const int ringIndex = plotRing_->findData(static_cast<int>(ring.value));
    if (plotRing_->currentIndex() != ringIndex) plotRing_->setCurrentIndex(ringIndex);
    if (plotRing_->isEnabled() == ring.dimmed) plotRing_->setEnabled(!ring.dimmed);

    const bool statusShown = screen_.control(Control::MAIN_SONDEXSTATUS).visible;
    // Compares with the visibility the label has relative to the window. Plain isVisible() would
    // be false until the window itself is on screen and would be misleading during the first sync.
    if (status_->isVisibleTo(this) != statusShown) status_->setVisible(statusShown);

    if (tabs_->tabText(0) != toQt(screen_.tabLabel)) tabs_->setTabText(0, toQt(screen_.tabLabel));
    if (legendPanel_->windowTitle() != toQt(screen_.legendTitle))
        legendPanel_->setWindowTitle(toQt(screen_.legendTitle));
    const ControlState& depth = screen_.control(Control::PRESSURE_DEPTH);
    if (depthLabel_->text() != toQt(depth.label)) depthLabel_->setText(toQt(depth.label));
    const QString depthText = QString::number(static_cast<int>(depth.value));
    if (depthValue_->text() != depthText) depthValue_->setText(depthText);
    if (depthValue_->isEnabled() == depth.dimmed) depthValue_->setEnabled(!depth.dimmed);

    for (int i = 0; i < kLegendSlots; ++i) {
        const LegendSlot& slot = screen_.legend[static_cast<size_t>(i)];
        QCheckBox* toggle = toggles_[static_cast<size_t>(i)];
        if (toggle->text() != toQt(slot.label)) {
            // An empty label does not bring in the font, so clearing the values costs nothing.
            if (!slot.label.empty()) useFixedPitchOnToggles();
            toggle->setText(toQt(slot.label));
        }
        if (toggle->isChecked() != slot.on) toggle->setChecked(slot.on);
        if (toggle->isEnabled() == slot.dimmed) toggle->setEnabled(!slot.dimmed);
        // A slot without a name falls back to its number: slot 4 shows 5.
        const QString name = slot.name.empty() ? QString::number(i + 1) : toQt(slot.name);
        QLabel* number = names_[static_cast<size_t>(i)];
        if (number->text() != name) number->setText(name);
        // A slot without a colour passes an empty value to the swatch. Where there is one, fromRgb
        // ignores the alpha bits, so the colour comes out opaque.
        swatches_[static_cast<size_t>(i)]->setColour(
            slot.colour ? std::optional<QColor>(QColor::fromRgb(static_cast<QRgb>(*slot.colour))) : std::nullopt);
    }
}

void MainWindow::useFixedPitchOnToggles() {
    // The cursor values of the toggles line up in a fixed-pitch font. It is set when the first
    // value shows, not at start-up, where every label is empty: loading a second font face
    // costs the idle program about half a megabyte.
    if (togglesFixedPitch_) return;
    togglesFixedPitch_ = true;
    const QFont fixed = fixedPitchFont();
    // All toggles change together, the empty ones too, so values that appear later line up with
    // the first.
    for (QCheckBox* toggle : toggles_) toggle->setFont(fixed);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box acts as the LEAVE command; the program ends the window itself.
    event->ignore();
    // The window stays open until the program acts on this signal, so a request to close can still
    // be refused.
    emit closeRequested();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so whoever receives the signal finds its work done. The signal
    // can come many times during one drag of the border.
    QMainWindow::resizeEvent(event);
    emit geometryChanged();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    emit geometryChanged();
}

}  // namespace talmaro::ui
