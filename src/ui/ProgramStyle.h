#pragma once
// The desktop program's style: the platform's own, except for the menu bar's extension arrow.
// Qt reads that arrow from an image file while it builds the menu bar, and reading it loads
// every image-format plugin (and libjpeg with them) before the main window's first paint, for
// a button that shows only when the window is too narrow for its menus. The arrow is drawn here
// instead, when it is first shown.
#include <QProxyStyle>

namespace talmaro::ui {

class ProgramStyle : public QProxyStyle {
public:
    // Over the style named `baseKey` (the one the platform or the person chose).
    explicit ProgramStyle(const QString& baseKey) : QProxyStyle(baseKey) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace talmaro::ui
