#include "form/shortest_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace form {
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
constexpr std::size_t kTabledWholeNumbers = 1000;

constexpr NumberText wholeNumberText(std::size_t number) {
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
    for (std::size_t number = 0; number < kTabledWholeNumbers; ++number)
        table[number] = wholeNumberText(number);
    return table;
}();

// A number written before, kept by a hash of its bits.
struct WrittenNumber {
    std::uint64_t bits = 0;
    NumberText number; // length 0: nothing kept yet
};

// The numbers that neither the table nor the form of a few decimals (below) covers, such as errors
// below 1 and the chart's unrounded pitches, repeat over a run too: their text is copied from here
// instead of worked out again. What a slot holds depends only on its bits, so the output is the
// same whatever the slot held before.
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

// Writes the digits of the whole number `number`. Only its own digits are copied, never the
// table's padding: a sign may stand before them, and the padding would run past the room.
char* putWholeNumber(char* at, std::uint64_t number) {
    if (number < kTabledWholeNumbers) {
        const NumberText& digits = kWholeNumbers[number];
        return std::copy_n(digits.text.data(), digits.length, at);
    }
    std::size_t count = 1;
    for (std::uint64_t rest = number / 10; rest > 0; rest /= 10)
        ++count;
    for (std::size_t i = count; i > 0; --i, number /= 10)
        at[i - 1] = static_cast<char>('0' + number % 10);
    return at + count;
}

constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    return pairs;
}();

// Writes the four decimals `decimals` (1 to 9999) without the zeros that end them.
char* putFourDecimals(char* at, std::uint64_t decimals) {
    std::memcpy(at, kDigitPairs[decimals / 100].data(), 2);
    std::memcpy(at + 2, kDigitPairs[decimals % 100].data(), 2);
    if (decimals % 10 != 0)
        return at + 4;
    if (decimals % 100 != 0)
        return at + 3;
    return at + (decimals % 1000 != 0 ? 2 : 1);
}

// Writes `value` when it is a number of one to four decimals from 1 up to 1e9 in size, as the run
// rounds the pitches and the errors: its digits are then the shortest form. Such a decimal has at
// most 13 significant digits, and no two decimals of up to 15 read back as the same double, so no
// shorter text reads back as `value`; and from 1 up the plain form is shorter than the one with an
// exponent. Returns nullptr, having written nothing, for any other value.
char* putFewDecimals(char* at, double value) {
    constexpr std::uint64_t kScale = 10000; // four decimals
    constexpr auto kScaleAsDouble = static_cast<double>(kScale);
    const double size = std::abs(value);
    if (!(size >= 1 && size < 1e9))
        return nullptr;
    // Below 1e13: exact in a double, and converted without the steps an unsigned 64 bits needs.
    const auto scaled =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(size * kScaleAsDouble + 0.5));
    // The division is correctly rounded, as reading the decimal back is: equal, it reads back.
    if (scaled % kScale == 0 || static_cast<double>(scaled) / kScaleAsDouble != size)
        return nullptr;
    if (value < 0)
        *at++ = '-';
    at = putWholeNumber(at, scaled / kScale);
    *at++ = '.';
    return putFourDecimals(at, scaled % kScale);
}

char* putText(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

// The numbers that the table does not hold, kept out of line: the table's numbers, most of a
// run's, are then written without the setup that these need.
[[gnu::noinline]] char* putComputedNumber(char* at, double value) {
    if (char* end = putFewDecimals(at, value))
        return end;
    if (std::isnan(value))
        return putText(at, "NaN");
    if (std::isinf(value))
        return putText(at, value < 0 ? "-Infinity" : "Infinity");
    return putNumberText(at, keptText(value));
}

} // namespace

char* putShortestNumber(char* at, double value) {
    // Not -0, whose sign the table would lose.
    if (value >= 0 && value < static_cast<double>(kTabledWholeNumbers) && !std::signbit(value)) {
        const auto whole = static_cast<std::size_t>(static_cast<std::int64_t>(value));
        if (static_cast<double>(whole) == value)
            return putNumberText(at, kWholeNumbers[whole]);
    }
    return putComputedNumber(at, value);
}

void appendShortestNumber(std::string& out, double value) {
    std::array<char, kShortestNumberRoom> text;
    out.append(text.data(), putShortestNumber(text.data(), value));
}

std::string shortestNumber(double value) {
    std::string text;
    appendShortestNumber(text, value);
    return text;
}

} // namespace form
