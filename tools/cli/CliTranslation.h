#pragma once
// talmaro-cli's texts that are newer than the language files, in the chosen language through
// Qt's translations. Every such text is written QT_TRANSLATE_NOOP("talmaro-cli", "...") so that
// lupdate finds it.
#include <QtGlobal>
#include <memory>
#include <string>

#include "jobs/JobTexts.h"
#include "settings/AnalysisTexts.h"

class QTranslator;

namespace talmaro::cli {

class CliTranslation : public jobs::JobTexts {
public:
    CliTranslation() = default;
    // The translation of language `code` ("en", "de", ...) delivered in `deliveredDir`.
    CliTranslation(const std::string& deliveredDir, const std::string& code);

    // `source` (UTF-8) in the language.
    std::string text(const char* source) const override;
    // The language's own: "," in de, nl, fr and es.
    char decimalSign() const override { return decimalSign_; }
    std::string counted(const jobs::CountedText& source, long n) const override;
    // The words of the printed soil analysis (Latin-1).
    AnalysisTexts analysisTexts() const;
    // The translator behind text(), for the pictures that translate their own words; none for
    // English.
    const QTranslator* qtTranslator() const { return translator_.get(); }

private:
    // Shared, so that the type need not be complete where Qt is not built.
    std::shared_ptr<const QTranslator> translator_;
    char decimalSign_ = '.';
};

// `text` with "%1".."%9" replaced, as fillIn does (UTF-8 texts work alike).
inline std::string cliFill(const std::string& text, std::initializer_list<std::string> values) {
    return fillIn(text, values);
}

}  // namespace talmaro::cli
