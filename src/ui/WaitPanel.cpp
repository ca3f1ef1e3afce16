/*
 * Shows the progress of a running operation and collects the wish to cancel it. The operation
 * pushes title, message and progress in through the setters and polls takeCancelRequest(). The
 * cancel button and closing the window both just set cancelRequested_, so nothing stops until the
 * operation asks.
 */
#include "ui/WaitPanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmaro::ui {

WaitPanel::WaitPanel(QWidget* parent) : QDialog(parent) {
    setObjectName("WAITPANEL");
    setModal(true);
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName("WAITPANEL_TITLE");
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    layout->addWidget(heading_);
    message_ = new QLabel(this);
    message_->setObjectName("WAITPANEL_MESSAGE");
    message_->setWordWrap(true);
    // Hidden until setMessage() gets a text, so an unused message takes no room in the layout.
    message_->setVisible(false);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("WAITPANEL_PROGRESS");
    bar_->setTextVisible(false);
    percent_ = new QLabel(this);
    percent_->setObjectName("WAITPANEL_PERCENT");
    percent_->setMinimumWidth(48);
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("WAITPANEL_CANCEL");
    auto* row = new QHBoxLayout;
    row->addWidget(bar_, 1);
    row->addWidget(percent_);
    layout->addWidget(message_);
    layout->addLayout(row);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
}

void WaitPanel::setTitle(const QString& title) {
    setWindowTitle(title);
    heading_->setText(title);
}

void WaitPanel::setCancelText(const QString& text) {
    // An empty text keeps the present label, so the button does not lose its caption.
    if (!text.isEmpty()) cancel_->setText(text);
}

void WaitPanel::setMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

void WaitPanel::setProgress(double value, double maximum, const QString& percentText) {
    // The bar counts in thousandths of the range, so fractional ranges move smoothly.
    bar_->setRange(0, 1000);
    // 2.5 of 10 gives 250. A maximum of 0 or less shows an empty bar and avoids the division.
    // QProgressBar ignores values outside its range, so a value above the maximum leaves the bar
    // where it was.
    bar_->setValue(maximum > 0 ? static_cast<int>(value / maximum * 1000.0) : 0);
    percent_->setText(percentText);
}

// Reading clears the request, so each one is reported once, and several clicks between two polls
// count as one.
bool WaitPanel::takeCancelRequest() {
    const bool requested = cancelRequested_;
    cancelRequested_ = false;
    return requested;
}

void WaitPanel::closeEvent(QCloseEvent* event) {
    // Closing the panel is a cancel request; the operation closes the panel itself.
    cancelRequested_ = true;
    // An accepted close event would hide the panel while the operation still runs.
    event->ignore();
}

}  // namespace talmaro::ui
