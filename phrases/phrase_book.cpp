/*
 * Turns entries of kPhraseTexts into finished strings and numbers into words. format fills %1 to
 * %9 from the argument list, and text and counted choose the Japanese or English pattern before
 * handing it to format. counted also chooses between the English singular and plural by the count.
 * ordinal and countWord give plain digits for Japanese, and for English either a spelled word or
 * digits.
 */
#include "phrases/phrase_book.h"

#include <array>

namespace phrases {

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // When next is below '1', the int difference is negative and wraps to a huge size_t, so
        // the range tests on the next line still reject it. index is only used after those tests
        // pass.
        const auto index = static_cast<std::size_t>(next - '1');
        // A placeholder whose digit has no argument, such as %3 with two arguments, falls to the
        // else branch and is copied one character at a time.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += args.begin()[index];
            // Skips the digit so that it is not copied again after the argument.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string text(Language language, Phrase phrase, std::initializer_list<std::string_view> args) {
    const PhraseTexts& texts = kPhraseTexts[static_cast<std::size_t>(phrase)];
    return format(language == Language::Japanese ? texts.japanese : texts.english, args);
}

std::string counted(Language language, Phrase phrase, long long count,
                    std::initializer_list<std::string_view> args) {
    const PhraseTexts& texts = kPhraseTexts[static_cast<std::size_t>(phrase)];
    if (language == Language::Japanese)
        return format(texts.japanese, args);
    // An empty englishPlural marks a phrase with one English form. Otherwise every count but 1,
    // including 0 and negative counts, takes the plural.
    return format(count == 1 || texts.englishPlural.empty() ? texts.english : texts.englishPlural,
                  args);
}

std::string ordinal(Language language, int position, int spelledThrough) {
    constexpr std::array<const char*, 6> kWords{"", "first", "second", "third", "fourth", "fifth"};
    const std::string number = std::to_string(position);
    if (language == Language::Japanese)
        return number;
    // Words exist only up to 5, whatever spelledThrough says, and the default spelledThrough of 0
    // always gives digits.
    if (position > 0 && position <= spelledThrough && position < static_cast<int>(kWords.size()))
        return kWords[static_cast<std::size_t>(position)];
    constexpr std::array<const char*, 4> kSuffixes{"th", "st", "nd", "rd"};
    const int last = position % 10;
    // Example: 112 has last digit 2, but 112 % 100 is 12, a teen, so it gives "112th". 22 gives
    // "22nd" and 13 gives "13th".
    const bool teens = position % 100 >= 11 && position % 100 <= 13;
    return number + (teens || last > 3 ? "th" : kSuffixes[static_cast<std::size_t>(last)]);
}

std::string countWord(Language language, int count, int spelledThrough) {
    constexpr std::array<const char*, 5> kWords{"", "a", "two", "three", "four"};
    // Index 1 is "a", so a count of 1 reads as "a" rather than "one". Japanese, and any count
    // beyond spelledThrough or above 4, falls through to digits.
    if (language == Language::English && count > 0 && count <= spelledThrough &&
        count < static_cast<int>(kWords.size()))
        return kWords[static_cast<std::size_t>(count)];
    return std::to_string(count);
}

} // namespace phrases
