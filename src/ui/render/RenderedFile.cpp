/*
 * Builds a PDF whole in memory and hands finished bytes to replaceFile, so the target is touched
 * only once painting has succeeded.
 */
#include "ui/render/RenderedFile.h"

#include <QBuffer>
#include <QPdfWriter>

namespace talmaro::ui {

WriteResult writeRenderedFile(const QString& path, const QByteArray& bytes) {
    // The view carries its length, so zero bytes within the data do not end it early.
    return replaceFile(path.toLocal8Bit().toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

WriteResult writePdfFile(const QString& path, const QPageLayout& layout, int resolution, const QString& title,
                         const std::function<bool(QPagedPaintDevice&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer finishes the file when it is destroyed.
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Korvan Talmaro"));
        if (!title.isEmpty()) writer.setTitle(title);
        painted = paint(writer);
    }
    // What a failed paint left in the buffer is dropped here, before replaceFile is reached.
    if (!painted || bytes.isEmpty()) return WriteResult{WriteFault::notMade, 0};
    return writeRenderedFile(path, bytes);
}

}  // namespace talmaro::ui
