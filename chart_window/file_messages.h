#pragma once

#include <QString>

#include "form/file_content.h"

namespace chart_window {

// Why the file at `path` was not read, in the window's language.
QString readFailureText(const QString& path, const form::ReadFailure& failure);
// Why the file at `path` was not written (`error` is the system's errno), in the window's
// language.
QString writeFailureText(const QString& path, int error);

} // namespace chart_window
