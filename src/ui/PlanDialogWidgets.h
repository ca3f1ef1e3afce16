#pragma once
// Small pieces shared by the plan dialogs: inputs that keep the Return key, the font and width
// of 8-character names, and the parent a dialog opens over.
#include <QApplication>
#include <QTimer>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QValidator>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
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

// Keeps a name input within the name rule while the person types: small letters become
// capitals at once, and a character outside A-Z, 0-9 and "-" or a ninth character is refused
// (the input then emits inputRejected), instead of being changed or cut unseen afterwards.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
        if (input.size() > 8) return Invalid;
        for (const QChar c : input) {
            const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                 (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                 c == QLatin1Char('-');
            if (!allowed) return Invalid;
        }
        return Acceptable;
    }
};

// The name rule shown under name inputs. A keystroke an input refuses beeps and shows the
// rule as a warning until the person types on.
class NameRuleHint : public QLabel {
public:
    NameRuleHint(const QString& rule, QWidget* parent) : QLabel(rule, parent) {
        setObjectName("NAMERULE");
        setWordWrap(true);
        // The inputs set the dialog's width; the rule wraps within it, quiet or warning.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setStyleSheet(kQuiet);
        calm_.setSingleShot(true);
        calm_.setInterval(3000);
        QObject::connect(&calm_, &QTimer::timeout, this, [this] { setStyleSheet(kQuiet); });
    }
    void watch(QLineEdit* input) {
        input->setValidator(new NameValidator(input));
        QObject::connect(input, &QLineEdit::inputRejected, this, [this] {
            QApplication::beep();
            setStyleSheet(kWarning);
            calm_.start();
        });
        // The warning is about the keystroke just refused: the next change, a move of the
        // cursor or leaving the input ends it, and so does a short while.
        const auto quiet = [this] {
            calm_.stop();
            setStyleSheet(kQuiet);
        };
        QObject::connect(input, &QLineEdit::textChanged, this, quiet);
        QObject::connect(input, &QLineEdit::cursorPositionChanged, this, quiet);
        QObject::connect(input, &QLineEdit::editingFinished, this, quiet);
    }
    bool warning() const { return styleSheet() == kWarning; }

private:
    static constexpr const char* kQuiet = "QLabel { color: palette(mid); }";
    // Colour alone: a bold face would be wider and widen the dialog.
    static constexpr const char* kWarning = "QLabel { color: #b00020; }";
    QTimer calm_;
};

// Takes the dialog's own slots off its inputs before the dialog goes: a focused input that
// loses its focus while the dialog is taken down would otherwise finish its editing into a
// dialog that is half gone.
inline void disconnectInputs(QDialog* dialog) {
    for (QWidget* input : dialog->findChildren<QWidget*>()) QObject::disconnect(input, nullptr, dialog, nullptr);
}

// A dialog at least as wide as its title needs beside the window buttons, so that a window
// manager does not cut the title of a small dialog.
inline void keepTitleWhole(QDialog* dialog) {
    const int title = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), title + 140));
}

// A plan dialog opens over the dialog that is open (the plot names over the plan editor),
// else over the program's window.
inline QWidget* dialogParent(QWidget* fallback) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}

}  // namespace talmaro::ui
