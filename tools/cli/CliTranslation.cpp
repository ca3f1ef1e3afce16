// Qt's headers first: CliTranslation.h defines QT_TRANSLATE_NOOP where Qt is not included.
#ifdef TALMARO_HAVE_TRANSLATIONS
#include <QTranslator>

#include "ui/render/Translations.h"
#endif

#include "CliTranslation.h"

namespace talmaro::cli {

#ifdef TALMARO_HAVE_TRANSLATIONS

// Gives the command line tool its texts in two builds with the same calls. With translations, the
// constructor loads one translator that the lookups share; without them, each text comes back as
// its English source and the analysis words stay empty.
CliTranslation::CliTranslation(const std::string& deliveredDir, const std::string& code)
    : translator_(ui::loadTranslator(deliveredDir, code)) {}

std::string CliTranslation::text(const char* source) const {
    return ui::translated(translator_.get(), "talmaro-cli", source).toStdString();
}

AnalysisTexts CliTranslation::analysisTexts() const { return ui::analysisTexts(translator_.get()); }

#else

// Leaves translator_ empty, so qtTranslator() returns null in this build.
CliTranslation::CliTranslation(const std::string&, const std::string&) {}

std::string CliTranslation::text(const char* source) const { return source; }

AnalysisTexts CliTranslation::analysisTexts() const { return {}; }

#endif

}  // namespace talmaro::cli
