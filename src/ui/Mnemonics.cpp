/*
 * Hands out Alt letters greedily in menu order: a label takes the best letter that earlier labels
 * left, and the set of taken letters, kept in lower case, lasts for one call.
 */
#include "ui/Mnemonics.h"

#include <QSet>

namespace talmaro::ui {

namespace {

// Where the mnemonic of `label` goes: a word start first, then any letter or digit.
int mnemonicPosition(const QString& label, const QSet<QChar>& used) {
    // With "f" taken, "File" gets nothing in pass 0, its only word start being used; pass 1 then
    // returns 1, giving "F&ile".
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < label.size(); ++i) {
            const QChar c = label[i];
            if (!c.isLetterOrNumber() || used.contains(c.toLower())) continue;
            const bool wordStart = i == 0 || !label[i - 1].isLetterOrNumber();
            if (pass == 1 || wordStart) return i;
        }
    }
    return -1;
}

}  // namespace

QStringList withMnemonics(const QStringList& labels) {
    QSet<QChar> used;
    QStringList marked;
    for (const QString& label : labels) {
        const int at = mnemonicPosition(label, used);
        QString text;
        for (int i = 0; i < label.size(); ++i) {
            if (i == at) text += QLatin1Char('&');
            text += label[i];
            if (label[i] == QLatin1Char('&')) text += QLatin1Char('&');
        }
        if (at >= 0) used.insert(label[at].toLower());
        marked << text;
    }
    return marked;
}

}  // namespace talmaro::ui
