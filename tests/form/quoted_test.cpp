#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "form/quoted.h"

namespace {

// `inside` between double quotes, built by appending: GCC 12 warns falsely (-Wrestrict) about
// "\"" + std::string at -O2.
std::string inQuotes(std::string_view inside, std::string_view cut = "") {
    std::string text = "\"";
    text += inside;
    text += cut;
    text += '"';
    return text;
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A value is cut after 60 characters, counted as UTF-8 characters and escaped bytes, never inside
// one; a path is never cut.
TEST(Quoted, ValuesPastSixtyCharactersAreCutPathsNever) {
    struct Case {
        const char* name;
        std::string text;
        std::string value;
    };
    const std::string sixty = repeated("9", 60);
    const Case cases[] = {
        {"60 digits whole", sixty, inQuotes(sixty)},
        {"61 digits cut", sixty + "1", inQuotes(sixty, "…")},
        {"10000 digits cut", repeated("9", 10000), inQuotes(sixty, "…")},
        {"60 kanji whole", repeated("歯", 60), inQuotes(repeated("歯", 60))},
        {"61 kanji cut after the 60th", repeated("歯", 61), inQuotes(repeated("歯", 60), "…")},
        {"four-byte characters counted once", repeated("𝄞", 61), inQuotes(repeated("𝄞", 60), "…")},
        {"escaped bytes counted once", repeated("\xFF", 61), inQuotes(repeated("\\xFF", 60), "…")},
        {"cut UTF-8 sequence at the cut", repeated("a", 59) + "\xE6\xAD" + "b",
         inQuotes(repeated("a", 59) + "\\xE6", "…")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form::quotedValue(c.text), c.value);
    }
    const std::string folder = "/home/" + repeated("長い名前", 40);
    EXPECT_EQ(form::quoted(folder + "/lathe\x01.lathe"), inQuotes(folder + "/lathe\\x01.lathe"));
}

} // namespace
