#pragma once
// The translations of the texts that came with features newer than the language files: Qt's
// translation system, one .qm file per language (talmaro_de.qm, talmaro_nl.qm, talmaro_fr.qm,
// talmaro_es.qm) built from lang/*.ts into the delivered folder's translations/. English is
// the source language and needs none.
//
// Both programs use these helpers: the desktop program installs the translator on its
// application object (so that tr() finds it), talmaro-cli asks it directly.
#include <QString>
#include <memory>
#include <string>

#include "jobs/JobTexts.h"
#include "settings/AnalysisTexts.h"

class QTranslator;

namespace talmaro::ui {

// The translator of language `code` ("en", "de", ...) from `deliveredDir`/translations; none
// for English or when the file is missing (the English texts are shown then).
std::unique_ptr<QTranslator> loadTranslator(const std::string& deliveredDir, const std::string& code);

// `source` in the translator's language, `source` itself without a translator or translation.
QString translated(const QTranslator* translator, const char* context, const char* source);

// The counted text `source` in the translator's language, in the form for the count `n` with
// "%n" replaced by it; the English form without a translator or translation.
QString translatedCount(const QTranslator* translator, const char* context, const jobs::CountedText& source, long n);
// The same through the translators installed on the application (as tr() finds them).
QString countedTr(const char* context, const jobs::CountedText& source, long n);

// The texts of the soil analysis in the translator's language.
AnalysisTexts analysisTexts(const QTranslator* translator);

}  // namespace talmaro::ui
