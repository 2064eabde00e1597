/*
 * Reads a unit by comparing the text with unitName of each unit, so only "mm" and "in", exactly as
 * written, are accepted.
 */
#include "lathe/length_unit.h"

#include "form/quoted.h"

namespace lathe {

result::Expected<LengthUnit> parseLengthUnit(std::string_view text) {
    for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Inch}) {
        if (text == unitName(unit))
            return unit;
    }
    return result::Unexpected("takes mm or in, not " + form::quotedValue(text));
}

} // namespace lathe
