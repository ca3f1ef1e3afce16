#pragma once
// Menu labels with keyboard mnemonics (Alt+F ...). The language files carry no accelerator
// markers, so the window gives each label of a menu its own letter: the first letter of a word
// that no earlier label of the same menu took, else any free letter of the label, else none.
#include <QString>
#include <QStringList>

namespace talmaro::ui {

// The labels of one menu (or of the menu bar), in order, with "&" before their mnemonics and
// every "&" of the text doubled.
QStringList withMnemonics(const QStringList& labels);

}  // namespace talmaro::ui
