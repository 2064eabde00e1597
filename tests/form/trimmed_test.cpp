#include <string_view>

#include <gtest/gtest.h>

#include "form/quoted.h"
#include "form/trimmed.h"

namespace {

// Only ASCII spaces and tabs are blanks: line ends and the full-width space (U+3000) are kept.
TEST(Trimmed, DropsOuterSpacesAndTabsOnly) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", ""},           {" \t ", ""},   {"\t 1.5 \t", "1.5"}, {"19 tpi", "19 tpi"},
        {"\r1\n", "\r1\n"}, {"　1", "　1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(form::quoted(c.text));
        EXPECT_EQ(form::trimmed(c.text), c.expected);
    }
}

} // namespace
