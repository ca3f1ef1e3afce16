/*
 * Builds the whole dialog in its constructor, and nothing in the code changes it afterwards. One
 * fixed-pitch font and its metrics serve all the text, so box, row and heading widths can be
 * computed in pixels before anything is shown. Those widths then set the starting size of the
 * window, limited by the primary screen.
 */
#include "ui/ListScreen.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

ListScreen::ListScreen(const QString& title, const QString& header,
                       const std::array<QString, 4>& info, const QStringList& rows,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName("LISTSCR");
    setWindowTitle(title);
    setModal(true);
    const QFont fixed = fixedPitchFont();
    const QFontMetricsF metrics(fixed);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(6);
    for (std::size_t i = 0; i < info.size(); ++i) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString("LISTSCR_PLOTINFO%1").arg(i + 1));
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setFont(fixed);
        box->setPlainText(info[i]);
        box->setFocusPolicy(Qt::NoFocus);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Each box as wide as its longest line, all as high as the longest box (six lines).
        const QStringList lines = info[i].split('\n');
        double widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        // A longest line of 240 pixels with characters 8 pixels wide gives 240 + 16 + 16 = 272.
        box->setMinimumWidth(static_cast<int>(widest + metrics.averageCharWidth() * 2 + 16));
        // With a line spacing of 15 pixels this comes to 15 * 6.6 + 16 = 115.
        box->setFixedHeight(static_cast<int>(metrics.lineSpacing() * 6.6 + 16));
        info_[i] = box;
        // Spare width is shared in proportion to the longest lines: 200 and 100 pixels share it
        // two to one.
        boxes->addWidget(box, static_cast<int>(widest));
    }

    header_ = new QLineEdit(header, this);
    header_->setObjectName("LISTSCR_TEKSTHEADER");
    header_->setReadOnly(true);
    header_->setFont(fixed);
    header_->setFocusPolicy(Qt::NoFocus);
    header_->setFrame(false);

    list_ = new QListWidget(this);
    list_->setObjectName("LISTSCR_LIST");
    list_->setFont(fixed);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int d = 0; d < rows.size(); ++d) {
        auto* item = new QListWidgetItem(rows[d], list_);
        item->setData(Qt::UserRole, d);
    }
    // An empty list has no row to select, so it is left without a current one.
    if (list_->count() > 0) list_->setCurrentRow(0);

    // The heading starts where the list's text starts.
    const int inset = list_->frameWidth() + 2;
    // The heading has no frame of its own, so this margin makes up for the frame of the list.
    header_->setTextMargins(inset, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addLayout(boxes);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);

    // Wide enough for the widest row, the heading and the four boxes, within the screen.
    double width = metrics.horizontalAdvance(header);
    for (const QString& row : rows) width = std::max(width, metrics.horizontalAdvance(row));
    int wanted = static_cast<int>(width + metrics.averageCharWidth() * 3 + 60);
    // The added 16 are the left and right margins of 8 in the dialog's layout.
    wanted = std::max(wanted, boxes->minimumSize().width() + 16);
    int height = static_cast<int>(metrics.lineSpacing() * 30 + 200);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        wanted = std::min(wanted, available.width() - 40);
        height = std::min(height, available.height() - 60);
    }
    // A text width of 600 with characters of 8 wants 600 + 24 + 60 = 684 and is raised to 760.
    resize(std::max(wanted, 760), height);
    // The arrow keys move through the rows at once.
    list_->setFocus();
}

}  // namespace talmaro::ui
