#pragma once
// The words a job says to the person, in the language of the run. The jobs are plain C++ and
// know no translation system: each text is written QT_TRANSLATE_NOOP("talmaro-cli", "...") so
// that the translation tools find it, and the caller that runs the job (the terminal program,
// the desktop program) gives the translation as this interface.
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, text) text
#endif

namespace talmaro::jobs {

// A text that tells a count, written with "%n" where the count goes: the English for a count
// of one and for every other count. The translations hold it under `other` with the plural
// forms of their language, so `other` is written QT_TRANSLATE_N_NOOP("talmaro-cli", "...").
struct CountedText {
    const char* one;
    const char* other;
};

// `text` with every "%n" replaced by `n`.
inline std::string withCount(std::string text, long n) {
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}
// The English of `source` for the count `n`.
inline std::string englishCounted(const CountedText& source, long n) {
    return withCount(n == 1 ? source.one : source.other, n);
}

class JobTexts {
public:
    virtual ~JobTexts() = default;
    // `source` (UTF-8, as written in the code) in the run's language.
    virtual std::string text(const char* source) const = 0;
    // The decimal sign of the run's language, for the figures a person reads (machine output,
    // CSV and JSON, keeps ".").
    virtual char decimalSign() const { return '.'; }
    // `source` in the run's language, in the form for the count `n`, "%n" replaced by it.
    virtual std::string counted(const CountedText& source, long n) const = 0;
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
    std::string counted(const CountedText& source, long n) const override { return englishCounted(source, n); }
};

}  // namespace talmaro::jobs
