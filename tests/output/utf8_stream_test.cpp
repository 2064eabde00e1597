#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calc/utf.h"
#include "output/utf8_stream.h"

namespace {

std::string written(const std::u16string& text) {
    std::ostringstream out;
    output::Utf8Stream(out).write(text);
    return out.str();
}

// The text goes out in pieces; whatever falls on a piece's edge comes out as converted whole.
TEST(Utf8Stream, WritesWhatConvertingAtOnceGives) {
    const std::u16string pair = u"\U0001F527";      // two code units
    const std::u16string lone = {char16_t(0xD800)}; // a high surrogate alone
    for (const std::size_t before : {65534U, 65535U, 65536U, 131071U}) {
        SCOPED_TRACE(before);
        const std::u16string filler(before, u'歯');
        for (const std::u16string& text :
             {filler + pair + u"x", filler + lone + u"x", filler + pair, filler + lone}) {
            EXPECT_EQ(written(text), calc::utf16ToUtf8(text));
        }
    }
    EXPECT_EQ(written(u""), "");
    EXPECT_EQ(written(u"加工ピッチ:27\r\n"), "加工ピッチ:27\r\n");
}

} // namespace
