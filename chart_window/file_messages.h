#pragma once

#include <QString>

#include "form/file_content.h"
#include "output/language.h"

namespace chart_window {

// Why the file at `path` was not read, in `language`.
QString readFailureText(const QString& path, const form::ReadFailure& failure,
                        output::Language language);
// Why the file at `path` was not written (`error` is the system's errno), in `language`.
QString writeFailureText(const QString& path, int error, output::Language language);

} // namespace chart_window
