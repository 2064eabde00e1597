#pragma once

#include <QString>

#include "lathe/field_fault.h"

// Why a value of the lathe does not read, in the window's language: the field by its label, the
// value at fault and what the field takes.
QString latheFaultText(const lathe::FieldFault& fault);

// `label` without its access key: "手持ちの換え歯車(&G)" is "手持ちの換え歯車", "&Gears" "Gears".
QString withoutAccessKey(QString label);

// `value` in the window's quotation marks, cut after 60 characters.
QString quotedValue(const QString& value);
