#pragma once
// Small pieces shared by the plan dialogs: inputs that keep the Return key, the font and width
// of 8-character names, and the parent a dialog opens over.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <string>

#include "ui/TextConvert.h"
#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

// An input on which Return commits the value (editingFinished) and goes no further, so that
// it never presses the dialog's default button: in the plan dialogs Return confirms one
// input and moves on to the next.
template <typename Input>
class ReturnCommits : public Input {
public:
    using Input::Input;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Input::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
    }
};

using CommitLineEdit = ReturnCommits<QLineEdit>;
using CommitSpinBox = ReturnCommits<QSpinBox>;

// Names are 8 characters in fixed pitch, so that they line up as the logger shows them.
inline QFont nameFont() { return fixedPitchFont(); }

// Width of a field that shows `characters` characters of the name font, with its frame.
inline int nameFieldWidth(int characters) {
    return QFontMetrics(nameFont()).horizontalAdvance(QString(characters, QLatin1Char('W'))) + 16;
}

// An 8-character name as an input shows it: without its trailing blanks, so that the person
// can type on at the end of a shorter name.
inline QString nameForInput(const std::string& name) {
    const std::size_t end = name.find_last_not_of(' ');
    return toQt(end == std::string::npos ? std::string() : name.substr(0, end + 1));
}

// A plan dialog opens over the dialog that is open (the plot names over the plan editor),
// else over the program's window.
inline QWidget* dialogParent(QWidget* fallback) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}

}  // namespace talmaro::ui
