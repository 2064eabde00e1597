// A whole run gives the same report under any process locale, the C and C++ ones alike: decimal
// commas, other digit groupings and Japanese collation change nothing.

#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/utf.h"

namespace calc {
namespace {

std::string golden(const std::string& name) {
    std::ifstream file(std::string(CHANGEGEAR_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string newGearReport() {
    FormState state;
    state.text3 = u"31.7";
    state.text4 = u"0.0005";
    StateForm form(state);
    Command1_Click(form);
    return utf16ToUtf8(form.state().text6);
}

TEST(LocaleRun, SameReportUnderEveryLocale) {
    int installed = 0;
    for (const char* name : {"C", "ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_ALL, name))
            continue;
        ++installed;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "the C library knows the locale but C++ does not";
        }
        EXPECT_EQ(newGearReport(), golden("new_gear_examples.txt"));
    }
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    if (installed == 1)
        GTEST_SKIP() << "only the C locale is installed";
}

} // namespace
} // namespace calc
