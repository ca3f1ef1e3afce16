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

// The words of the jobs in the language of a translator the window holds (the windows that
// follow the analysis menus' language rather than the program's).
class TranslatorJobTexts : public jobs::JobTexts {
public:
    explicit TranslatorJobTexts(const QTranslator* translator) : translator_(translator) {}
    std::string text(const char* source) const override {
        return translated(translator_, "talmaro-cli", source).toStdString();
    }
    std::string counted(const jobs::CountedText& source, long n) const override {
        return translatedCount(translator_, "talmaro-cli", source, n).toStdString();
    }

private:
    const QTranslator* translator_;
};

}  // namespace talmaro::ui
