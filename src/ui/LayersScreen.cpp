/*
 * Builds a modal dialog that shows an already computed plot analysis; it computes no statistics of
 * its own. The constructor does all the work from top to bottom: heading, layer table, compaction
 * text and, when a threshold is available, the hardpan table. Each table is created with its final
 * row count, filled cell by cell, and only then measured, because the size helpers read the texts
 * and rows present at that moment. Nothing is updated later, so a changed analysis needs a new
 * dialog.
 */
#include "ui/LayersScreen.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/DecimalText.h"
#include "report/LayerTable.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {

// Stretched sections share the table's width and can't be dragged by the person, so the minimum
// set in fitWidth is what keeps texts from being cut.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& heads, int rows) {
    auto* widget = new QTableWidget(rows, heads.size(), parent);
    widget->setObjectName(name);
    widget->setHorizontalHeaderLabels(heads);
    widget->verticalHeader()->setVisible(false);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::NoSelection);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return widget;
}

// Columns of one width, that of the widest head or value, so that nothing is cut in any
// language; the table is at least as wide as they need.
void fitWidth(QTableWidget* widget) {
    // Call this after the cells are filled: later texts are not measured, and cells without an
    // item are skipped.
    QHeaderView* header = widget->horizontalHeader();
    const QFontMetrics values(widget->font());
    constexpr int padding = 16;  // the cell's margins and a little air
    int widest = 0;
    for (int column = 0; column < widget->columnCount(); ++column) {
        // The head's size hint already includes its own margins, so padding is added to the cell
        // values only.
        widest = std::max(widest, header->sectionSizeHint(column));
        for (int row = 0; row < widget->rowCount(); ++row)
            if (const QTableWidgetItem* item = widget->item(row, column))
                widest = std::max(widest, values.horizontalAdvance(item->text()) + padding);
    }
    // One minimum holds for all sections. With 7 columns and a widest text of 90 pixels, the table
    // asks for 630 plus frame and scroll bar.
    header->setMinimumSectionSize(widest);
    // Room for a vertical scroll bar too, which a long table shows.
    widget->setMinimumWidth(widest * widget->columnCount() + 2 * widget->frameWidth() +
                            widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// The table takes ownership of the item. Figures are right-aligned so their digits line up; column
// 0 names the row and stays left.
void put(QTableWidget* widget, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    widget->setItem(row, column, item);
}

// Table height for all its rows, so that nothing scrolls.
void fitHeight(QTableWidget* widget) {
    int height = widget->horizontalHeader()->sizeHint().height() + 2 * widget->frameWidth();
    for (int row = 0; row < widget->rowCount(); ++row) height += widget->rowHeight(row);
    // The minimum stops at 420 pixels: rows adding up to 327 get 327, but 627 gets 420 and the
    // rest scrolls.
    widget->setMinimumHeight(std::min(height, 420));
}

}  // namespace

LayersScreen::LayersScreen(const std::string& heading, const analysis::PlotAnalysis& result,
                           const AnalysisTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName("LAYERS");
    setWindowTitle(toQt(texts.title));
    setModal(true);
    // Both tables and the threshold in the hardpan title use these decimals, so their figures can
    // be compared directly.
    const int places = analysis::unitDecimals(result.unit);
    const QString unit = analysis::unitName(result.unit);
    const auto value = [places](double v) { return QString::fromStdString(decimalText(v, places, 0)); };
    // Stands for a missing value, which must stay distinct from a measured 0.
    const QString none = QStringLiteral("-");

    auto* title = new QLabel(toQt(heading), this);
    title->setObjectName("LAYERS_HEADING");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* layers = table(this, "LAYERS_TABLE",
                         {toQt(texts.layer), toQt(texts.count), toQt(texts.mean) + " (" + unit + ")",
                          toQt(texts.deviation), toQt(texts.median), toQt(texts.minimum), toQt(texts.maximum)},
                         static_cast<int>(result.layers.size()));
    for (int row = 0; row < static_cast<int>(result.layers.size()); ++row) {
        const analysis::LayerSummary& layer = result.layers[static_cast<std::size_t>(row)];
        const analysis::SampleStats& s = layer.stats;
        put(layers, row, 0, QString("%1 - %2").arg(layer.layer.top).arg(layer.layer.bottom));
        put(layers, row, 1, QString::number(s.n));
        // A layer without samples keeps its row, with count 0 and dashes.
        put(layers, row, 2, s.n > 0 ? value(s.mean) : none);
        // The deviation is tested by its own presence, not by the count, so it can be a dash
        // beside a filled mean.
        put(layers, row, 3, s.sd ? value(*s.sd) : none);
        put(layers, row, 4, s.n > 0 ? value(s.median) : none);
        put(layers, row, 5, s.n > 0 ? value(s.min) : none);
        put(layers, row, 6, s.n > 0 ? value(s.max) : none);
    }
    fitHeight(layers);
    fitWidth(layers);

    QString classText;
    for (const std::string& line : compactionLines(result, texts)) classText += (classText.isEmpty() ? "" : "\n") + toQt(line);
    auto* compaction = new QLabel(classText, this);
    compaction->setObjectName("LAYERS_CLASS");
    compaction->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(layers);
    layout->addWidget(compaction);

    // Without a threshold both the title and the table are left out, rather than showing a table
    // of dashes.
    if (result.thresholdAvailable) {
        auto* hardpanTitle = new QLabel(
            toQt(fillIn(texts.hardpanTitle, {decimalText(result.threshold, places, 0) + " " +
                                             analysis::unitName(result.unit)})),
            this);
        auto* hardpans = table(this, "LAYERS_HARDPAN",
                               {toQt(texts.penetration), toQt(texts.top), toQt(texts.bottom), toQt(texts.thickness),
                                toQt(texts.reachesEnd), toQt(texts.runs), toQt(texts.peak) + " (" + unit + ")",
                                toQt(texts.peakDepth)},
                               static_cast<int>(result.penetrations.size()));
        for (int row = 0; row < static_cast<int>(result.penetrations.size()); ++row) {
            const analysis::PenetrationSummary& p = result.penetrations[static_cast<std::size_t>(row)];
            const auto& h = p.hardpan;
            put(hardpans, row, 0, QString::number(p.number));
            put(hardpans, row, 1, h ? QString::number(h->top) : none);
            put(hardpans, row, 2, h ? QString::number(h->bottom) : none);
            put(hardpans, row, 3, h ? QString::number(h->thickness()) : none);
            put(hardpans, row, 4, h ? toQt(h->reachesEnd ? texts.yes : texts.no) : none);
            put(hardpans, row, 5, h ? QString::number(h->runs) : none);
            // The peak doesn't depend on the hardpan: a penetration with dashes in columns 1 to 5
            // can still show its peak and depth.
            put(hardpans, row, 6, p.peak ? value(*p.peak) : none);
            put(hardpans, row, 7, p.peak ? QString::number(p.peakDepth) : none);
        }
        fitHeight(hardpans);
        fitWidth(hardpans);
        layout->addWidget(hardpanTitle);
        layout->addWidget(hardpans);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in Qt, so the button ends the dialog the same way as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because the size hint must include the finished tables: a hint of 900 opens at
    // 900, one of 600 at 760.
    resize(std::max(760, sizeHint().width()), sizeHint().height());
}

}  // namespace talmaro::ui
