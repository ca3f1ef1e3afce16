#pragma once
// The progress shown on the wait panel WAITPANEL during a long transfer: a bar with a range
// 0 .. maximum and a percentage text.
#include <string>

#include "settings/UiTexts.h"

namespace talmaro {

class Interaction;

class TransferProgress {
public:
    TransferProgress(Interaction& person, const UiTexts& texts) : person_(person), texts_(texts) {}

    // Range 0 .. maximum, value 0; the percentage text is left as it is.
    void resetProgress(double maximum);
    // Adds `increment`, never beyond the maximum, and shows the percentage ("37 %").
    // With a range of 0 the bar stays at 0 and the text shows "100 %": there is nothing left
    // to do.
    void stepProgress(int increment);
    // Titles of the open wait panel: erase (UI text 218), plan projects (217), plot names (219).
    void setEraseTitle();
    void setProjectUploadTitle();
    void setNamesUploadTitle();

    double value() const { return value_; }
    double maximum() const { return maximum_; }
    const std::string& percentText() const { return percentText_; }

private:
    void show();
    Interaction& person_;
    const UiTexts& texts_;
    double value_ = 0.0;
    double maximum_ = 0.0;
    std::string percentText_;
};

}  // namespace talmaro
