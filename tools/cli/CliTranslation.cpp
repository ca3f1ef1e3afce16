/*
 * Looks up UTF-8 texts and plural forms through one Qt translator, and takes the decimal sign from
 * the locale of the same language code.
 */
#include "CliTranslation.h"

#include <QLocale>
#include <QTranslator>

#include "ui/render/Translations.h"

namespace talmaro::cli {


CliTranslation::CliTranslation(const std::string& deliveredDir, const std::string& code)
    : translator_(ui::loadTranslator(deliveredDir, code)) {
    const QString sign = QLocale(QString::fromStdString(code)).decimalPoint();
    // Only a single ASCII character fits the char; a longer or non-ASCII sign leaves the default
    // '.'.
    if (sign.size() == 1 && sign.at(0).unicode() < 0x80) decimalSign_ = sign.at(0).toLatin1();
}

std::string CliTranslation::text(const char* source) const {
    return ui::translated(translator_.get(), "talmaro-cli", source).toStdString();
}

std::string CliTranslation::counted(const jobs::CountedText& source, long n) const {
    return ui::translatedCount(translator_.get(), "talmaro-cli", source, n).toStdString();
}

AnalysisTexts CliTranslation::analysisTexts() const { return ui::analysisTexts(translator_.get()); }


}  // namespace talmaro::cli
