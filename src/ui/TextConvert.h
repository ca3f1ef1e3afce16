#pragma once
// The core keeps texts in Latin-1, as its files do; the screen speaks Unicode.
#include <QString>
#include <string>

namespace talmaro::ui {

inline QString toQt(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

inline std::string fromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace talmaro::ui
