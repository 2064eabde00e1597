#pragma once

#include <optional>
#include <string_view>

#include "form/value_text.h"
#include "lathe/length_unit.h"

namespace lathe {

// A length as written: its number, and the unit written after it ("0.5in"), if any.
struct WrittenLength {
    std::string_view number; // the text before the unit
    double value = 0;
    std::optional<LengthUnit> unit;

    // The length in `target`: its value, converted when it was written in the other unit.
    double in(LengthUnit target) const {
        if (!unit || *unit == target)
            return value;
        return target == LengthUnit::Millimetre ? value * kMillimetresPerInch
                                                : value / kMillimetresPerInch;
    }
};

// Reads NUMBER, NUMBERmm or NUMBERin, NUMBER a finite decimal (form::wholeNumber), of any sign:
// each caller says which lengths it takes. Nothing when the number does not read.
inline std::optional<WrittenLength> readWrittenLength(std::string_view text) {
    WrittenLength length{text, 0, std::nullopt};
    if (text.ends_with("mm") || text.ends_with("in")) {
        length.unit = text.ends_with("mm") ? LengthUnit::Millimetre : LengthUnit::Inch;
        length.number.remove_suffix(2);
    }
    const std::optional<double> value = form::wholeNumber(length.number);
    if (!value)
        return std::nullopt;
    length.value = *value;
    return length;
}

} // namespace lathe
