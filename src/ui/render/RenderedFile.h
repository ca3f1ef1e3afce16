#pragma once
// The pictures and reports are drawn into memory first (a QBuffer) and then written as every
// file of the program is (common/AtomicFile): the target checked, the temporary beside it
// synced and renamed, a full disk or a refused target told with its reason, an earlier file
// kept. A picture is at most a few megabytes, so memory is no concern.
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

#include "common/AtomicFile.h"

class QPagedPaintDevice;

namespace talmaro::ui {

// `bytes` as the file `path`.
WriteResult writeRenderedFile(const QString& path, const QByteArray& bytes);

// A PDF of `layout` (at `resolution` dots per inch) whose pages `paint` draws; fault notMade
// when painting failed.
WriteResult writePdfFile(const QString& path, const QPageLayout& layout, int resolution, const QString& title,
                         const std::function<bool(QPagedPaintDevice&)>& paint);

}  // namespace talmaro::ui
