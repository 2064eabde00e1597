/*
 * Checks the UTF-8 and UTF-16 converters: round trips of Japanese and four-byte text, refusal of
 * malformed UTF-8 as an empty result, and lone surrogates written as replacement characters.
 */
#include <gtest/gtest.h>

#include "calc/utf.h"

namespace calc {
namespace {

TEST(Utf, RoundTripsJapaneseAndAstralText) {
    const std::string text = "加工ピッチ:27 ｹﾙｻﾞ \xF0\x9F\x94\xA9 \r\n";
    auto utf16 = utf8ToUtf16(text);
    ASSERT_TRUE(utf16);
    // 6 units for the kanji, katakana and colon, 2 digits, a space, 4 half-width katakana, a
    // space, 2 for the emoji, a space and CRLF: 19.
    EXPECT_EQ(utf16->size(), 19u); // the bolt emoji takes two code units
    EXPECT_EQ(utf16ToUtf8(*utf16), text);
}

TEST(Utf, RefusesInvalidUtf8) {
    const std::string invalid[] = {"\x80",         "\xC0\xAF",         "\xE0\x80\xAF",
                                   "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81",
                                   "a\xFF"};
    // Each input must give an empty result, not a partial string.
    for (const std::string& text : invalid)
        EXPECT_FALSE(utf8ToUtf16(text)) << testing::PrintToString(text);
}

// Long runs of ASCII go a block at a time, both ways; whatever ends a run, wherever it falls, is
// converted or refused.
TEST(Utf, AsciiRunsOfEveryLength) {
    // Run lengths 0 to 40 place the first non-ASCII unit at every offset before, inside and after
    // a block.
    for (std::size_t run = 0; run <= 40; ++run) {
        SCOPED_TRACE(run);
        // The lone low surrogate must become a replacement character without disturbing the pair
        // converted after it.
        const std::u16string text = std::u16string(run, u'a') + u"歯" + std::u16string(20, u'b') +
                                    char16_t(0xDC00) + u"\U0001F527";
        EXPECT_EQ(utf16ToUtf8(text), std::string(run, 'a') + "歯" + std::string(20, 'b') +
                                         "\xEF\xBF\xBD\xF0\x9F\x94\xA7");
        const std::string utf8 =
            std::string(run, 'a') + "歯" + std::string(40, 'b') + "\xF0\x9F\x94\xA7";
        EXPECT_EQ(utf8ToUtf16(utf8),
                  std::u16string(run, u'a') + u"歯" + std::u16string(40, u'b') + u"\U0001F527");
        // A bad byte right after the run must still refuse the whole text.
        EXPECT_FALSE(utf8ToUtf16(std::string(run, 'a') + "\xFF" + std::string(40, 'b')));
    }
}

TEST(Utf, LoneSurrogatesBecomeReplacementCharacters) {
    const std::u16string text{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(utf16ToUtf8(text), "a\xEF\xBF\xBD"
                                 "b\xEF\xBF\xBD");
}

} // namespace
} // namespace calc
