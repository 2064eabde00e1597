#include "output/shortest_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>

namespace output {
namespace {

// The text of a number written before, kept by a hash of its bits.
struct NumberText {
    std::uint64_t bits = 0;
    std::size_t length = 0; // 0: nothing kept yet
    // The longest shortest form of a double ("-2.2250738585072014e-308").
    std::array<char, 24> text;
};

// The trains of a run repeat a handful of gear and setting values, and some ten thousand pitches
// and errors, over and over: their text is copied from here instead of worked out again. What a
// slot holds depends only on its bits, so the output is the same whatever the slot held before.
constexpr int kSlotBits = 15;
using WrittenNumbers = std::array<NumberText, std::size_t{1} << kSlotBits>;

// Made at the first number, so that a process that writes none (the text report) does not pay
// for it.
WrittenNumbers& writtenNumbers() {
    thread_local const std::unique_ptr<WrittenNumbers> written = std::make_unique<WrittenNumbers>();
    return *written;
}

} // namespace

void appendShortestNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Fibonacci hashing: the top bits of the product depend on every bit of the value.
    NumberText& kept = writtenNumbers()[(bits * 0x9E3779B97F4A7C15U) >> (64 - kSlotBits)];
    if (kept.length == 0 || kept.bits != bits) {
        const std::to_chars_result result =
            std::to_chars(kept.text.data(), kept.text.data() + kept.text.size(), value);
        kept.bits = bits;
        kept.length = static_cast<std::size_t>(result.ptr - kept.text.data());
    }
    out.append(kept.text.data(), kept.length);
}

} // namespace output
