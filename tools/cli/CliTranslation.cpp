#include "CliTranslation.h"

#include <QTranslator>

#include "ui/render/Translations.h"

namespace talmaro::cli {


CliTranslation::CliTranslation(const std::string& deliveredDir, const std::string& code)
    : translator_(ui::loadTranslator(deliveredDir, code)) {}

std::string CliTranslation::text(const char* source) const {
    return ui::translated(translator_.get(), "talmaro-cli", source).toStdString();
}

AnalysisTexts CliTranslation::analysisTexts() const { return ui::analysisTexts(translator_.get()); }


}  // namespace talmaro::cli
