#pragma once
// Qt's own texts (file, print and colour dialogs, standard buttons) and the translated texts
// of the program's newer features, in the language chosen under Options > Language. Qt's
// translations come from the system (Debian's qt6-translations-l10n); the program's own from
// the translations folder delivered with it.
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace talmaro::ui {

class QtTranslations {
public:
    // Installs the translators of `language` (0 en, 1 de, 2 nl, 3 fr, 4 es) when it is not
    // the one installed already; English needs none. `deliveredDir` holds translations/.
    void follow(int language, const QString& deliveredDir);
    // The language code of `language` ("en" for an unknown number).
    static QString code(int language);

private:
    int current_ = -1;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace talmaro::ui
