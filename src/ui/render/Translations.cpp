/*
 * Looks texts up in a QTranslator and falls back to the English source when there is no translator
 * or no entry for the text. loadTranslator supplies the translator, and a null one is a normal
 * value that means English. translatedCount asks a given translator, while countedTr goes through
 * those installed on the application. analysisTexts fills a whole struct in one go.
 */
#include "ui/render/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace talmaro::ui {

std::unique_ptr<QTranslator> loadTranslator(const std::string& deliveredDir, const std::string& code) {
    if (code.empty() || code == "en") return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QString::fromLocal8Bit(deliveredDir.c_str()) + "/translations";
    // QTranslator::load adds ".qm" itself and, when that file is missing, retries with the name
    // cut at its last "_" or ".". So "de_AT" can still find talmaro_de.qm.
    if (!translator->load("talmaro_" + QString::fromLatin1(code.c_str()), folder)) return nullptr;
    return translator;
}

QString translated(const QTranslator* translator, const char* context, const char* source) {
    if (translator != nullptr) {
        const QString text = translator->translate(context, source);
        // QTranslator gives an empty string for a text it does not hold, so empty counts as
        // untranslated.
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(source);
}

QString translatedCount(const QTranslator* translator, const char* context, const jobs::CountedText& source,
                        long n) {
    if (translator != nullptr) {
        // The form for many is the lookup key, whatever `n` is; `n` only selects the plural form.
        // QTranslator leaves "%n" in the result, so it is filled in below, from the full long
        // rather than the int.
        QString text = translator->translate(context, source.other, nullptr, static_cast<int>(n));
        if (!text.isEmpty()) return text.replace(QLatin1String("%n"), QString::number(n));
    }
    return QString::fromStdString(jobs::englishCounted(source, n));
}

QString countedTr(const char* context, const jobs::CountedText& source, long n) {
    const QString text = QCoreApplication::translate(context, source.other, nullptr, static_cast<int>(n));
    // Where no translation holds the text Qt gives back the English for other counts.
    if (text == QString::fromStdString(jobs::withCount(source.other, n))) return QString::fromStdString(jobs::englishCounted(source, n));
    return text;
}

AnalysisTexts analysisTexts(const QTranslator* translator) {
    const auto text = [translator](const char* source) {
        // The result is Latin-1, one byte per character, so translations must keep to that
        // character set; the superscript two used below is part of it.
        return translated(translator, "AnalysisTexts", source).toLatin1().toStdString();
    };
    AnalysisTexts t;
    // QT_TRANSLATE_NOOP only marks the literal for lupdate and yields it unchanged; the lookup
    // happens in the lambda. The context written here must equal the one the lambda passes, or the
    // entry is not found.
    t.title = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Soil analysis"));
    t.layer = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Layer (cm)"));
    t.count = text(QT_TRANSLATE_NOOP("AnalysisTexts", "n"));
    t.mean = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Mean"));
    t.deviation = text(QT_TRANSLATE_NOOP("AnalysisTexts", "SD"));
    t.median = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Median"));
    t.minimum = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Min"));
    t.maximum = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Max"));
    t.penetration = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Penetration"));
    t.top = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Top (cm)"));
    t.bottom = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Bottom (cm)"));
    t.thickness = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Thickness (cm)"));
    t.reachesEnd = text(QT_TRANSLATE_NOOP("AnalysisTexts", "To the end"));
    t.runs = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Runs"));
    t.peak = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Peak"));
    t.peakDepth = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Peak at (cm)"));
    t.yes = text(QT_TRANSLATE_NOOP("AnalysisTexts", "yes"));
    t.no = text(QT_TRANSLATE_NOOP("AnalysisTexts", "no"));
    // The numbered places stay in the text unfilled, and a translation may reorder them but must
    // keep each one. The last "%" is a plain percent sign.
    t.share = text(QT_TRANSLATE_NOOP("AnalysisTexts",
                                     "%1 of %2 penetrations reach %3 at %4 cm or less: %5 %"));
    // No count is known here for choosing a plural form, so the singular is a text of its own.
    t.shareOfOne = text(QT_TRANSLATE_NOOP("AnalysisTexts",
                                          "%1 of %2 penetration reaches %3 at %4 cm or less: %5 %"));
    t.compaction = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Compaction: %1"));
    // The classes are told apart by position alone, from none to severe, so their order must stay.
    t.classes = {text(QT_TRANSLATE_NOOP("AnalysisTexts", "none")),
                 text(QT_TRANSLATE_NOOP("AnalysisTexts", "slight")),
                 text(QT_TRANSLATE_NOOP("AnalysisTexts", "moderate")),
                 text(QT_TRANSLATE_NOOP("AnalysisTexts", "severe"))};
    t.noConeIndex = text(QT_TRANSLATE_NOOP(
        "AnalysisTexts",
        "No cone index (cone area below 0.9 cm\u00B2): values in newtons; threshold, hardpan and class are not available."));
    t.hardpanTitle = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Hardpan of each penetration (threshold %1)"));
    t.thresholdLine = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Threshold %1: %2"));
    t.ownThreshold = text(QT_TRANSLATE_NOOP("AnalysisTexts", "a value of one's own"));
    t.correctedLine = text(QT_TRANSLATE_NOOP("AnalysisTexts", "corrected to %1 % moisture, b = %2"));
    t.fittedLine = text(QT_TRANSLATE_NOOP("AnalysisTexts", "b fitted on n = %1 pairs, within-layer R\u00B2 = %2"));
    t.leftOutTitle = text(QT_TRANSLATE_NOOP("AnalysisTexts", "Left out:"));
    t.leftOutLine = text(QT_TRANSLATE_NOOP("AnalysisTexts", "penetration %1: %2"));
    return t;
}

}  // namespace talmaro::ui
