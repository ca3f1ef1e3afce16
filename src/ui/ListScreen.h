#pragma once
// LISTSCR: the screen list. A modal dialog with the project and plot data in four text boxes
// LISTSCR_PLOTINFO1..4, the column heading LISTSCR_TEKSTHEADER and the list LISTSCR_LIST with
// one row per centimetre of depth (item d carries the value d), all in the system's
// fixed-pitch font so the heading lines up with the columns. Item 0 is selected at the start.
// It closes on the close box (and Escape).
#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace talmaro::ui {

class ListScreen : public QDialog {
    Q_OBJECT
public:
    ListScreen(const QString& title, const QString& header, const std::array<QString, 4>& info,
               const QStringList& rows, QWidget* parent = nullptr);

private:
    QLineEdit* header_;
    std::array<QPlainTextEdit*, 4> info_{};
    QListWidget* list_;
};

}  // namespace talmaro::ui
