/*
 * Collects a pass's numbers from the form, parsing a box again only when its change count has
 * moved, and compares two such collections bit for bit. read() refreshes one cached PassInputs in
 * place, so a field whose box did not change keeps the value parsed at an earlier read. changed()
 * keeps one seen count per input box for this.
 */
#include "calc/pass_inputs.h"

#include <bit>

#include "calc/number_text.h"

namespace calc {
namespace {

bool sameBits(double a, double b) {
    // Comparing bits rather than using == makes NaN equal to NaN and keeps 0.0 apart from -0.0, so
    // "same" means the pass computes exactly the same.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool PassInputs::sameNumbers(const PassInputs& other) const {
    if (spindleCount != other.spindleCount || fixed != other.fixed)
        return false;
    // Only the first spindleCount slots count. Later slots may still hold values from an earlier
    // read.
    for (int i = 0; i < spindleCount; ++i)
        if (!sameBits(spindle[static_cast<std::size_t>(i)],
                      other.spindle[static_cast<std::size_t>(i)]))
            return false;
    return sameBits(leadScrew, other.leadScrew) &&
           sameBits(existingSpindle, other.existingSpindle) && sameBits(pitch, other.pitch) &&
           sameBits(tolerance, other.tolerance);
}

const PassInputs& PassInputsReader::read(const Form& form) {
    m_inputs.spindleCount = 0;
    for (int i = 0; i < kText5Count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (changed(form, Text5(i))) {
            m_inputs.spindleText[slot] = form.text(Text5(i));
            m_inputs.spindle[slot] = ParseNumber(m_inputs.spindleText[slot]);
        }
        // Tests the cached text, which is also current when the box is unchanged. With the texts
        // "38" and "", spindleCount ends at 1.
        if (m_inputs.spindleText[slot].empty())
            break; // later boxes are not looked at
        m_inputs.spindleCount = i + 1;
    }
    readNumber(form, Text1(1), m_inputs.leadScrew);
    readNumber(form, Text1(0), m_inputs.existingSpindle);
    readNumber(form, Text3, m_inputs.pitch);
    readNumber(form, Text4, m_inputs.tolerance);
    m_inputs.fixed = form.isChecked();
    return m_inputs;
}

bool PassInputsReader::changed(const Form& form, BoxId box) {
    const std::optional<std::uint64_t> count = form.changeCount(box);
    std::optional<std::uint64_t>& seen = m_seen[static_cast<std::size_t>(inputBoxIndex(box))];
    // A box that reports no count is always treated as changed. Since every seen count starts
    // empty, the first read parses every box.
    if (count && seen == count)
        return false;
    seen = count;
    return true;
}

void PassInputsReader::readNumber(const Form& form, BoxId box, double& value) {
    if (changed(form, box))
        value = ParseNumber(form.text(box));
}

} // namespace calc
