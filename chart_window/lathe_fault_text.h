#pragma once

#include <QString>

#include "lathe/lathe_document.h"

namespace chart_window {

// Why a value of the lathe does not read, in the window's language: the field by its label (or,
// for a line the editor does not show, its key), the value at fault and what the field takes, or
// the hint the reason carries; never the line of the file.
QString latheFaultText(const lathe::FieldError& error);

// `label` without its access key: "手持ちの換え歯車(&G)" is "手持ちの換え歯車", "&Gears" "Gears".
QString withoutAccessKey(QString label);

// `value` in the window's quotation marks, cut after 60 characters.
QString quotedValue(const QString& value);

} // namespace chart_window
