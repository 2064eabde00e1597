#pragma once

#include <optional>
#include <string>

#include "lathe/lathe_document.h"

namespace lathe {

// Why a value of a lathe document does not read, in parts that a window words in its own
// language; the reader's English reason (FieldError) stays the runner's.
enum class FaultKind {
    Unreadable,        // `value`, the field's value or one entry of its list, is not what it takes
    TooMany,           // the list gives more than the field's `limit` entries
    NotAPair,          // the existing pair gives other than two tooth counts
    ToothSizeTwice,    // both a module and a diametral pitch
    NeedsToothSize,    // a geometry field without a module or a diametral pitch
    NeedsStudDistance, // a geometry field without the stud distance
    Line,              // no field's: line `line` of the file, `value`, does not read
};

struct FieldFault {
    std::optional<LatheField> field; // none for a Line fault
    FaultKind kind = FaultKind::Unreadable;
    std::string value; // as written
    int limit = 0;
    int line = 0;
};

// The parts of `error`, the fault that document.lathe() gives.
FieldFault faultOf(const LatheDocument& document, const FieldError& error);

} // namespace lathe
