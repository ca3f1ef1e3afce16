// The person's dialogs: after each one the keys reach the main window at once, and file
// dialogs are large enough to show their columns.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "ui/QtInteraction.h"

namespace talmaro::ui {
namespace {

// Closes every modal box that shows up, and notes the size of file dialogs.
struct ModalCloser {
    QSize fileDialogSize;
    QTimer timer;
    ModalCloser() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                fileDialogSize = dialog->size();
                dialog->reject();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->buttons().constFirst()->click();
            }
        });
        timer.start();
    }
};

TEST(QtInteractionTest, TheMainWindowIsActiveAgainAfterEveryDialog) {
    QWidget main;
    main.setWindowTitle("main");
    main.resize(600, 400);
    main.show();
    QtInteraction person(&main);
    ModalCloser closer;
    // Another window took the activation (the wait panel, a window of another program).
    QWidget other;
    const auto takeActivation = [&] {
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &other);
    };

    takeActivation();
    person.message("Show the first project now?");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main) << "after a message";

    takeActivation();
    person.question("Save?", "Yes", "No", 1);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main) << "after a question";

    takeActivation();
    FileDialogRequest request;
    request.title = "Save penetration data file";
    request.save = true;
    request.defaultName = "ALPHA.pen";
    EXPECT_FALSE(person.selectFile(request).has_value());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main) << "after a file dialog";

    // Room for the name, size, type and date columns.
    const QFontMetrics metrics(main.font());
    EXPECT_GE(closer.fileDialogSize.width(), std::min(metrics.averageCharWidth() * 100, 900));
}

}  // namespace
}  // namespace talmaro::ui
