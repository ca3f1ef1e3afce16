#pragma once
// Laying out the texts and pictures of a printed report from the top of a page down: each
// block is measured before it is placed (a text word-wrapped to its width with its font at the
// device's resolution), and a block that does not fit what is left of the page begins the next
// one. The field report's pages are made with it.
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "ui/render/FieldReport.h"

class QPaintDevice;

namespace talmaro::ui {

class ReportFlow {
public:
    // Pages whose printable area is `page` (device pixels of `device`); the lowest `footer`
    // pixels of each are kept for the footer.
    ReportFlow(const QPaintDevice& device, const QRectF& page, double footer);

    // Millimetres in device pixels.
    double mm(double millimetres) const;
    // A font of the report: the report's family at `points` (bold when asked).
    QFont font(double points, bool bold = false) const;
    // The height `text` takes word-wrapped to `width` in `font`.
    double textHeight(const QString& text, const QFont& font, double width) const;
    // The width of the widest of `texts` on one line.
    double widest(const std::vector<QString>& texts, const QFont& font) const;

    // A text across the page; `keepWith` more pixels must fit below it on the same page (a
    // heading is not left alone at the foot of a page).
    void text(const QString& text, const QFont& font, double keepWith = 0, int align = Qt::AlignLeft);
    // Pairs of a label and its value in two columns; the labels as wide as the widest
    // (at most 45 % of the page), the values word-wrapped beside them.
    void pairs(const std::vector<std::pair<QString, QString>>& rows, const QFont& labelFont, const QFont& valueFont);
    // A picture `height` high across the page; `textFaults` checks its texts (see ReportDrawing).
    void drawing(double height, std::function<void(QPainter&, const QRectF&)> paint,
                 std::function<QStringList(const QRectF&, const QPaintDevice&)> textFaults = {});
    // A space of `pixels`, left out at the top of a page.
    void space(double pixels);
    void newPage();

    double width() const { return page_.width(); }
    // What is left of the current page.
    double room() const { return bottom() - y_; }
    double pageHeight() const { return bottom() - page_.top(); }
    std::vector<ReportSheet> sheets() const { return sheets_; }
    const QRectF& page() const { return page_; }
    const QPaintDevice& device() const { return device_; }

private:
    double bottom() const { return page_.bottom() - footer_; }
    // The y a block of `height` begins at: here, or the top of a new page.
    double place(double height);

    const QPaintDevice& device_;
    QRectF page_;
    double footer_ = 0;
    double y_ = 0;
    std::vector<ReportSheet> sheets_;
};

}  // namespace talmaro::ui
