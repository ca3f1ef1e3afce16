#pragma once
// The words a job says to the person, in the language of the run. The jobs are plain C++ and
// know no translation system: each text is written QT_TRANSLATE_NOOP("talmaro-cli", "...") so
// that the translation tools find it, and the caller that runs the job (the terminal program,
// the desktop program) gives the translation as this interface.
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace talmaro::jobs {

class JobTexts {
public:
    virtual ~JobTexts() = default;
    // `source` (UTF-8, as written in the code) in the run's language.
    virtual std::string text(const char* source) const = 0;
    // The decimal sign of the run's language, for the figures a person reads (machine output,
    // CSV and JSON, keeps ".").
    virtual char decimalSign() const { return '.'; }
};

// `figure`, written with "." as decimal sign, with the decimal sign of the run's language.
inline std::string inLanguage(std::string figure, const JobTexts& texts) {
    const char sign = texts.decimalSign();
    for (char& c : figure)
        if (c == '.') c = sign;
    return figure;
}

// The texts as written: English.
class EnglishTexts : public JobTexts {
public:
    std::string text(const char* source) const override { return source; }
};

}  // namespace talmaro::jobs
