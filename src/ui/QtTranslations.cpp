/*
 * Swaps the application's translators when the language number changes: the old ones are removed,
 * then Qt's and the program's own are tried.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace talmaro::ui {

QString QtTranslations::code(int language) {
    static const char* const codes[] = {"en", "de", "nl", "fr", "es"};
    return (language >= 0 && language < 5) ? codes[language] : "en";
}

void QtTranslations::follow(int language, const QString& deliveredDir) {
    // current_ starts at -1, so the first call passes even for 0.
    if (language == current_) return;
    current_ = language;
    for (const std::unique_ptr<QTranslator>& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
    const QString name = code(language);
    if (name == "en") return;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString ownFolder = deliveredDir + "/translations";
    for (const auto& [file, folder] : {std::pair{QString("qtbase_") + name, qtFolder},
                                       std::pair{QString("talmaro_") + name, ownFolder}}) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load is destroyed here, and the other is still tried. Qt
        // searches the last one installed first, so the program's texts win over Qt's.
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            installed_.push_back(std::move(translator));
    }
}

}  // namespace talmaro::ui
