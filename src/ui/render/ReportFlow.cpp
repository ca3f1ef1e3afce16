/*
 * Turns texts, label/value rows and pictures into boxes recorded on sheets; nothing is painted
 * here. One cursor, y_, runs down the current page, which is the last of sheets_. Each block is
 * measured first, then place() reserves its height and may append a sheet, so sheets_.back() is
 * looked up only after that call.
 */
#include "ui/render/ReportFlow.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace talmaro::ui {

namespace {
constexpr int kWrapped = Qt::TextWordWrap;
}  // namespace

ReportFlow::ReportFlow(const QPaintDevice& device, const QRectF& page, double footer)
    : device_(device), page_(page), footer_(footer), y_(page.top()) {
    // There is a current sheet from the start, so sheets_.back() is valid before any newPage().
    sheets_.emplace_back();
}

double ReportFlow::mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }

QFont ReportFlow::font(double points, bool bold) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Unshaped, so that "fi" stays two letters: the text copied or searched in the PDF is the
    // text written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double ReportFlow::textHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(&device_));
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | kWrapped, text).height();
}

double ReportFlow::widest(const std::vector<QString>& texts, const QFont& font) const {
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(&device_));
    double widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    // Rounded up with half a millimetre spare, so that a column of this width does not wrap its
    // widest text.
    return std::ceil(widest + mm(0.5));
}

double ReportFlow::place(double height) {
    // With bottom 1000, top 100 and y_ 950, a block of 80 would end at 1030, so it goes to 100 on
    // a new page. At the top no page is begun: a block taller than the page stays there and runs
    // over.
    if (y_ + height > bottom() && y_ > page_.top()) newPage();
    const double top = y_;
    y_ += height;
    return top;
}

void ReportFlow::text(const QString& text, const QFont& font, double keepWith, int align) {
    const double height = std::ceil(textHeight(text, font, width())) + 1;
    // keepWith is only tested, not reserved: with bottom 1000 and y_ 900, a height of 40 fits, but
    // 80 more to keep makes 1020 and breaks the page.
    if (y_ + height + keepWith > bottom() && y_ > page_.top()) newPage();
    const double top = place(height);
    sheets_.back().texts.push_back({QRectF(page_.left(), top, width(), height), text, font, align | kWrapped});
}

void ReportFlow::pairs(const std::vector<std::pair<QString, QString>>& rows, const QFont& labelFont,
                       const QFont& valueFont) {
    std::vector<QString> labels;
    for (const auto& row : rows) labels.push_back(row.first);
    const double gap = mm(3);
    const double labelWidth = std::min(widest(labels, labelFont), width() * 0.45);
    const double valueWidth = width() - labelWidth - gap;
    for (const auto& [label, value] : rows) {
        const double height = std::ceil(std::max(textHeight(label, labelFont, labelWidth),
                                                 textHeight(value, valueFont, valueWidth))) + 1;
        // Both cells share the taller one's height and stay on one page; the extra 0.8 mm is left
        // blank below them.
        const double top = place(height + mm(0.8));
        sheets_.back().texts.push_back({QRectF(page_.left(), top, labelWidth, height), label, labelFont,
                                        Qt::AlignLeft | kWrapped});
        sheets_.back().texts.push_back({QRectF(page_.left() + labelWidth + gap, top, valueWidth, height), value,
                                        valueFont, Qt::AlignLeft | kWrapped});
    }
}

void ReportFlow::drawing(double height, std::function<void(QPainter&, const QRectF&)> paint,
                         std::function<QStringList(const QRectF&, const QPaintDevice&)> textFaults) {
    const double top = place(height);
    sheets_.back().drawings.push_back(
        {QRectF(page_.left(), top, width(), height), std::move(paint), std::move(textFaults)});
}

void ReportFlow::space(double pixels) {
    // Stopping at the bottom means a space begins no page itself; the next block does.
    if (y_ > page_.top()) y_ = std::min(y_ + pixels, bottom());
}

void ReportFlow::newPage() {
    sheets_.emplace_back();
    y_ = page_.top();
}

}  // namespace talmaro::ui
