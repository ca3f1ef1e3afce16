#pragma once
// The words of the jobs (jobs/JobTexts.h) in the desktop program's language: Qt's translation
// of the jobs' texts, which the program's translator holds beside its own.
#include <QCoreApplication>

#include "jobs/JobTexts.h"

namespace talmaro::ui {

class QtJobTexts : public jobs::JobTexts {
public:
    std::string text(const char* source) const override {
        return QCoreApplication::translate("talmaro-cli", source).toStdString();
    }
};

}  // namespace talmaro::ui
