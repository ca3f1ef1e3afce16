#include "ui/SplashPanel.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace talmaro::ui {

namespace {

// A label in the splash's own colour and pixel size. Set through the palette and the font,
// not a style sheet: style sheets would bring Qt's style-sheet machinery into every start.
QLabel* splashLabel(const QString& text, const char* name, QRgb colour, int pixelSize, bool bold,
                    QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

SplashPanel::SplashPanel(const QString& releaseText, QWidget* parent) : QWidget(parent) {
    setObjectName("LOGO");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 24);
    layout->addWidget(splashLabel(QString::fromUtf8("\u25BC"), "LOGO_PICTURE", 0x6b4b22, 40, false, this));
    layout->addWidget(splashLabel("Korvan Talmaro", "LOGO_NAME", 0x3b2a12, 26, true, this));
    layout->addWidget(splashLabel(releaseText, "LOGO_RELEASE", 0x3b2a12, 14, false, this));
    setFixedSize(380, 200);
    // In the middle of the screen, as a dialog would place itself.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashPanel::paintEvent(QPaintEvent*) {
    // A sand-coloured gradient from top to bottom inside a thin brown frame.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xf4, 0xef, 0xe3));
    gradient.setColorAt(1, QColor(0xd9, 0xc9, 0xa3));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0x6b, 0x5a, 0x3a));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace talmaro::ui
