#include "ui/SplashPanel.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talmaro::ui {

SplashPanel::SplashPanel(const QString& releaseText, QWidget* parent) : QDialog(parent) {
    setObjectName("LOGO");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setModal(true);
    setStyleSheet("QDialog#LOGO { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                  " stop:0 #f4efe3, stop:1 #d9c9a3); border: 1px solid #6b5a3a; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 24);
    auto* picture = new QLabel(this);
    picture->setObjectName("LOGO_PICTURE");
    picture->setText(QString::fromUtf8("\u25BC"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet("QLabel { color: #6b4b22; font-size: 40px; }");
    auto* name = new QLabel("Korvan Talmaro", this);
    name->setObjectName("LOGO_NAME");
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet("QLabel { color: #3b2a12; font-size: 26px; font-weight: bold; }");
    auto* release = new QLabel(releaseText, this);
    release->setObjectName("LOGO_RELEASE");
    release->setAlignment(Qt::AlignCenter);
    release->setStyleSheet("QLabel { color: #3b2a12; font-size: 14px; }");
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(release);
    setFixedSize(380, 200);
}

void SplashPanel::waitForUser(double seconds) {
    if (userEnded_ || seconds <= 0) return;
    QEventLoop loop;
    loop_ = &loop;
    qApp->installEventFilter(this);
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    qApp->removeEventFilter(this);
    loop_ = nullptr;
}

bool SplashPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            userEnded_ = true;
            if (loop_) loop_->quit();
            return true;
        default:
            return QDialog::eventFilter(watched, event);
    }
}

}  // namespace talmaro::ui
