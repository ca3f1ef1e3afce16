#pragma once
// What the desktop program says when a file it was asked to write was not written: the file
// and the reason (its folder missing, a folder or a device in its place, read-only, the
// disk full ...).
#include <QString>

#include "common/AtomicFile.h"

namespace talmaro::ui {

QString writeFailureText(const QString& path, const WriteResult& result);

}  // namespace talmaro::ui
