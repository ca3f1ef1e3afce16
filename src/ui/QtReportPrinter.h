#pragma once
// The printer of the two reports in the desktop program: the print dialog, landscape; where
// the person picks a PDF file in it (proposed when the system has no printer), the same pages
// go to that PDF file, written atomically.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "common/AtomicFile.h"
#include "report/ReportPrintView.h"

class QPageLayout;
class QPagedPaintDevice;

namespace talmaro::ui {

class QtReportPrinter : public ReportPrintView {
public:
    explicit QtReportPrinter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    PrintOutcome printTextPages(const std::vector<ReportPage>& pages,
                                const PrintRequest& request) override;
    PrintOutcome printGraphPage(const GraphPrintJob& job, const PrintRequest& request) override;
    std::string fileFailure() const override { return fileFailure_; }

private:
    // Asks for the output and runs `toPrinter` or `toPdf` on it under the busy cursor.
    PrintOutcome print(const PrintRequest& request,
                       const std::function<bool(QPagedPaintDevice&)>& toPrinter,
                       const std::function<WriteResult(const QString&, const QPageLayout&)>& toPdf);

    QPointer<QWidget> parent_;
    std::string fileFailure_;
};

}  // namespace talmaro::ui
