#pragma once
// INFOSCR: the plot info screen. A modal dialog with the read-only text box INFOSCR_PLOTINFO
// in the system's fixed-pitch font, so the blanks of its lines align the values. It closes on
// any key (modifier keys alone excepted) or the close box.
#include <QDialog>

class QPlainTextEdit;

namespace talmaro::ui {

class InfoScreen : public QDialog {
    Q_OBJECT
public:
    InfoScreen(const QString& title, const QString& text, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closesOn(const QKeyEvent* event);
    QPlainTextEdit* text_;
};

}  // namespace talmaro::ui
