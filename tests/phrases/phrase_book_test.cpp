/*
 * Checks the phrase book's ordinals, plurals, count words and argument formatting against tables
 * of expected English and Japanese text, then checks every entry of kPhraseTexts. Each table test
 * loops over its rows under a SCOPED_TRACE that names the row's language and inputs, so a failing
 * row identifies itself. The local placeholders helper gathers the %1 to %9 digits a text uses, so
 * the last test can compare the arguments the two languages ask for.
 */
#include "phrases/phrase_book.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using phrases::Language;
using phrases::Phrase;
constexpr auto J = Language::Japanese;
constexpr auto E = Language::English;

TEST(PhraseBook, OrdinalsInBothLanguages) {
    struct Row {
        Language language;
        int position;
        int spelledThrough;
        std::string_view expected;
    };
    // spelledThrough is the highest position written as a word: {E, 5, 4} gives "5th" while {E, 5,
    // 5} gives "fifth". Positions ending in 11, 12 or 13, such as 111, take "th". Japanese rows
    // stay digits whatever spelledThrough is.
    const Row rows[] = {
        {E, 1, 0, "1st"},     {E, 2, 0, "2nd"},     {E, 3, 0, "3rd"},     {E, 4, 0, "4th"},
        {E, 11, 0, "11th"},   {E, 12, 0, "12th"},   {E, 13, 0, "13th"},   {E, 21, 0, "21st"},
        {E, 22, 0, "22nd"},   {E, 23, 0, "23rd"},   {E, 101, 0, "101st"}, {E, 111, 0, "111th"},
        {E, 112, 0, "112th"}, {E, 113, 0, "113th"}, {E, 1, 5, "first"},   {E, 2, 4, "second"},
        {E, 4, 4, "fourth"},  {E, 5, 4, "5th"},     {E, 5, 5, "fifth"},   {E, 21, 5, "21st"},
        {J, 2, 0, "2"},       {J, 21, 5, "21"},     {J, 111, 0, "111"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.position) + (row.language == J ? " ja" : " en") +
                     " spelled through " + std::to_string(row.spelledThrough));
        EXPECT_EQ(phrases::ordinal(row.language, row.position, row.spelledThrough), row.expected);
    }
}

TEST(PhraseBook, PluralsAndCountWordsInBothLanguages) {
    struct Row {
        Language language;
        int count;
        std::string_view threads;   // ThreadCount for `count`
        std::string_view countWord; // spelled through 4
    };
    // Only a count of 1 takes the singular English text, so 0 reads "0 threads". With spelling
    // through 4, the English count word is "a" for 1 and a word for 2 to 4, but 0 and 5 stay
    // digits. Japanese uses one form for every count.
    const Row rows[] = {
        {E, 0, "0 threads", "0"},    {E, 1, "1 thread", "a"},  {E, 2, "2 threads", "two"},
        {E, 4, "4 threads", "four"}, {E, 5, "5 threads", "5"}, {E, 21, "21 threads", "21"},
        {J, 1, "1 件", "1"},         {J, 2, "2 件", "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.count) + (row.language == J ? " ja" : " en"));
        const std::string count = std::to_string(row.count);
        EXPECT_EQ(phrases::counted(row.language, Phrase::ThreadCount, row.count, {count}),
                  row.threads);
        EXPECT_EQ(phrases::countWord(row.language, row.count, 4), row.countWord);
    }
}

TEST(PhraseBook, FormatPutsEachArgumentInItsPlace) {
    EXPECT_EQ(phrases::format("%2 before %1", {"a", "b"}), "b before a");
    // A placeholder is a single digit, so "%10" is %1 followed by a literal 0, giving "x0".
    EXPECT_EQ(phrases::format("%1%1, %10", {"x"}), "xx, x0");
    // A placeholder without its argument, and a lone %, stay as they are.
    EXPECT_EQ(phrases::format("%1 of %2 at 5%", {"one"}), "one of %2 at 5%");
    // The Japanese text uses full-width parentheses, and the Japanese ordinal of 2 is the bare
    // digit.
    EXPECT_EQ(phrases::text(J, Phrase::GearTPlace, {"28", phrases::ordinal(J, 2)}), "28T（2枚目）");
    EXPECT_EQ(phrases::text(E, Phrase::GearTPlace, {"28", phrases::ordinal(E, 2)}), "28T (2nd)");
}

// The placeholders %1 ... %9 a text uses.
std::set<char> placeholders(std::string_view text) {
    std::set<char> used;
    // The bound i + 1 < size keeps text[i + 1] in range, so a trailing % is never read as a
    // placeholder.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            used.insert(text[i + 1]);
    return used;
}

// Every phrase has both texts, and the Japanese asks for no argument the English is not given:
// a %N the English lacks would be shown as it is. (A Japanese text may leave one out: "55T
// をもう1枚" needs no ordinal.)
TEST(PhraseBook, EveryPhraseHasBothTextsOfTheSameArguments) {
    for (const phrases::PhraseTexts& texts : phrases::kPhraseTexts) {
        SCOPED_TRACE(std::string(texts.name));
        EXPECT_FALSE(texts.english.empty());
        EXPECT_FALSE(texts.japanese.empty());
        const std::set<char> english = placeholders(texts.english);
        const std::set<char> japanese = placeholders(texts.japanese);
        // std::includes needs sorted ranges, which std::set gives; the Japanese set must be a
        // subset of the English set.
        EXPECT_TRUE(
            std::includes(english.begin(), english.end(), japanese.begin(), japanese.end()));
        // A plural English text is optional, but when present it must use exactly the singular
        // text's placeholders.
        if (!texts.englishPlural.empty()) {
            EXPECT_EQ(placeholders(texts.englishPlural), english);
        }
    }
}

} // namespace
