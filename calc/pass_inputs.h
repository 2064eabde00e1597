#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/box_id.h"
#include "calc/form.h"

namespace calc {

// The values a pass takes from the boxes, read once at its start.
struct PassInputs {
    std::array<std::u16string, kText5Count> spindleText; // Text5 boxes up to the first empty one
    std::array<double, kText5Count> spindle{};           // S of each of them
    int spindleCount = 0;
    double leadScrew = 0;       // L, from Text1(1)
    double existingSpindle = 0; // F0, from Text1(0)
    double pitch = 0;           // T, from Text3
    double tolerance = 0;       // tol, from Text4
    bool fixed = false;         // Check1: the existing lead-screw-side gear stays in the train

    // Whether a pass with `other` evaluates every train exactly as one with these values does.
    bool sameNumbers(const PassInputs& other) const;
};

// Reads a pass's inputs from the boxes. A box's number is worked out again only when the form
// says its text changed since the last read (Form::changeCount): a box may hold megabytes, and a
// run makes up to 190 passes.
class PassInputsReader {
public:
    // The inputs as the boxes hold them now; valid until the next call.
    const PassInputs& read(const Form& form);

private:
    // Whether `box` may have changed since the last read; notes its change count.
    bool changed(const Form& form, BoxId box);
    // Reads the number in `box` into `value` when the box changed.
    void readNumber(const Form& form, BoxId box, double& value);

    PassInputs m_inputs;
    std::array<std::optional<std::uint64_t>, kInputBoxCount> m_seen; // change counts last read
};

} // namespace calc
