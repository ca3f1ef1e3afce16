#pragma once
// The words of the jobs (jobs/JobTexts.h) in the desktop program's language: Qt's translation
// of the jobs' texts, which the program's translator holds beside its own.
#include <QCoreApplication>
#include <QLocale>

#include "jobs/JobTexts.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

class QtJobTexts : public jobs::JobTexts {
public:
    std::string text(const char* source) const override {
        return QCoreApplication::translate("talmaro-cli", source).toStdString();
    }
    // The program sets the default locale to the chosen language.
    char decimalSign() const override {
        const QString sign = QLocale().decimalPoint();
        return sign.size() == 1 && sign.at(0).unicode() < 0x80 ? sign.at(0).toLatin1() : '.';
    }
    std::string counted(const jobs::CountedText& source, long n) const override {
        return countedTr("talmaro-cli", source, n).toStdString();
    }
};

}  // namespace talmaro::ui
