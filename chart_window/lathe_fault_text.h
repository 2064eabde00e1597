#pragma once

#include <QString>

#include "lathe/lathe_document.h"
#include "output/language.h"

namespace chart_window {

// Why a value of the lathe does not read, in `language` (the window's): the field by its label
// (or, for a line the editor does not show, its key), the value at fault and what the field takes,
// or the hint the reason carries; never the line of the file.
QString latheFaultText(const lathe::FieldError& error, output::Language language);

// `label` without its access key: "手持ちの換え歯車(&G)" is "手持ちの換え歯車", "&Gears" "Gears".
QString withoutAccessKey(QString label);

// `value` in the quotation marks of `language`, cut after 60 characters.
QString quotedValue(const QString& value, output::Language language);

} // namespace chart_window
