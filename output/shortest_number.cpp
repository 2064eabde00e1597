#include "output/shortest_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace output {
namespace {

// The text of a number, padded to a fixed size so that it is copied without a loop or a call.
struct NumberText {
    std::array<char, kShortestNumberRoom> text{};
    std::size_t length = 0;
};

char* putNumberText(char* at, const NumberText& number) {
    std::memcpy(at, number.text.data(), number.text.size());
    return at + number.length;
}

// Whole numbers below this, the teeth of the gears and most settings, are written from a table.
// Below 10000 the plain digits are the shortest form: an exponent takes at least five characters.
constexpr int kTabledWholeNumbers = 1000;

constexpr NumberText wholeNumberText(int number) {
    NumberText digits;
    do {
        digits.text[digits.length++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    std::reverse(digits.text.begin(), digits.text.begin() + static_cast<long>(digits.length));
    return digits;
}

constexpr auto kWholeNumbers = [] {
    std::array<NumberText, kTabledWholeNumbers> table;
    for (int number = 0; number < kTabledWholeNumbers; ++number)
        table[static_cast<std::size_t>(number)] = wholeNumberText(number);
    return table;
}();

// A number written before, kept by a hash of its bits.
struct WrittenNumber {
    std::uint64_t bits = 0;
    NumberText number; // length 0: nothing kept yet
};

// The trains of a run repeat some ten thousand pitches and errors over and over: their text is
// copied from here instead of worked out again. What a slot holds depends only on its bits, so
// the output is the same whatever the slot held before.
constexpr int kSlotBits = 15;
using WrittenNumbers = std::array<WrittenNumber, std::size_t{1} << kSlotBits>;

// Made at the first number, so that a process that writes none (the text report) does not pay
// for it.
WrittenNumbers& writtenNumbers() {
    thread_local const std::unique_ptr<WrittenNumbers> written = std::make_unique<WrittenNumbers>();
    return *written;
}

const NumberText& keptText(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Fibonacci hashing: the top bits of the product depend on every bit of the value.
    WrittenNumber& kept = writtenNumbers()[(bits * 0x9E3779B97F4A7C15U) >> (64 - kSlotBits)];
    if (kept.number.length == 0 || kept.bits != bits) {
        char* const text = kept.number.text.data();
        const std::to_chars_result result = std::to_chars(text, text + kShortestNumberRoom, value);
        kept.bits = bits;
        kept.number.length = static_cast<std::size_t>(result.ptr - text);
    }
    return kept.number;
}

char* putText(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

} // namespace

char* putShortestNumber(char* at, double value) {
    // Not -0, whose sign the table would lose.
    if (value >= 0 && value < kTabledWholeNumbers && !std::signbit(value)) {
        const auto whole = static_cast<int>(value);
        if (whole == value)
            return putNumberText(at, kWholeNumbers[static_cast<std::size_t>(whole)]);
    }
    if (std::isnan(value))
        return putText(at, "NaN");
    if (std::isinf(value))
        return putText(at, value < 0 ? "-Infinity" : "Infinity");
    return putNumberText(at, keptText(value));
}

void appendShortestNumber(std::string& out, double value) {
    std::array<char, kShortestNumberRoom> text;
    out.append(text.data(), putShortestNumber(text.data(), value));
}

} // namespace output
