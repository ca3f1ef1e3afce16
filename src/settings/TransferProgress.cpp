/*
 * Keeps the position of a transfer and passes it to the wait panel through Interaction.
 * processEvents follows each change so that waiting events are handled during the transfer.
 */
#include "settings/TransferProgress.h"

#include <cstdio>

#include "common/Interaction.h"

namespace talmaro {

void TransferProgress::resetProgress(double maximum) {
    maximum_ = maximum;
    value_ = 0.0;
    show();
}

void TransferProgress::stepProgress(int increment) {
    double next = value_ + increment;
    if (next > maximum_) next = maximum_;
    // The cast cuts off the fraction: a step of 1 from 2 of 8 gives 3 / 8 = 37.5, shown as 37 %.
    const int percent = maximum_ > 0 ? static_cast<int>(next / maximum_ * 100.0) : 100;
    char text[32];
    std::snprintf(text, sizeof text, "%d %%", percent);
    percentText_ = text;
    value_ = maximum_ > 0 ? next : 0.0;
    show();
}

void TransferProgress::setEraseTitle() {
    person_.setWaitTitle(texts_[218]);
    person_.processEvents();
}

void TransferProgress::setProjectUploadTitle() {
    person_.setWaitTitle(texts_[217]);
    person_.processEvents();
}

void TransferProgress::setNamesUploadTitle() {
    person_.setWaitTitle(texts_[219]);
    person_.processEvents();
}

void TransferProgress::show() {
    person_.setWaitProgress(value_, maximum_, percentText_);
    person_.processEvents();
}

}  // namespace talmaro
