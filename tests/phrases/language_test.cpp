#include <array>
#include <string>

#include <gtest/gtest.h>

#include "phrases/language.h"

namespace {

using phrases::Language;

// LC_ALL, LC_MESSAGES and LANG as a row sets them; nullptr for unset.
struct Locale {
    const char* all;
    const char* messages;
    const char* lang;
};

const Locale* g_locale = nullptr; // the row languageOfEnvironment reads through `variable`

const char* variable(const char* name) {
    const std::string_view wanted(name);
    if (wanted == "LC_ALL")
        return g_locale->all;
    if (wanted == "LC_MESSAGES")
        return g_locale->messages;
    return wanted == "LANG" ? g_locale->lang : "ja_JP.UTF-8"; // no other variable counts
}

TEST(LanguageOfEnvironment, FirstNonEmptyOfLcAllLcMessagesLangNamesTheLanguage) {
    struct Row {
        Locale locale;
        Language expected;
    };
    constexpr auto J = Language::Japanese;
    constexpr auto E = Language::English;
    const Row rows[] = {
        // The language part alone decides, whatever the territory, codeset or modifier.
        {{"ja", nullptr, nullptr}, J},
        {{"ja_JP", nullptr, nullptr}, J},
        {{"ja_JP.UTF-8", nullptr, nullptr}, J},
        {{"ja_JP.eucJP", nullptr, nullptr}, J},
        {{"ja.UTF-8", nullptr, nullptr}, J},
        {{"ja@cjknarrow", nullptr, nullptr}, J},
        {{"en_US.UTF-8", nullptr, nullptr}, E},
        {{"C", nullptr, nullptr}, E},
        {{"C.UTF-8", nullptr, nullptr}, E},
        {{"POSIX", nullptr, nullptr}, E},
        {{"jam_XX", nullptr, nullptr}, E}, // another language that starts with "ja"
        {{"JA_JP", nullptr, nullptr}, E},  // locale names are case-sensitive
        {{"de_DE.UTF-8", nullptr, nullptr}, E},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {{"C", "ja_JP.UTF-8", "ja_JP.UTF-8"}, E},
        {{"ja_JP.UTF-8", "C", "C"}, J},
        {{"", "ja_JP.UTF-8", "C"}, J},
        {{nullptr, "C", "ja_JP.UTF-8"}, E},
        {{nullptr, "", "ja_JP.UTF-8"}, J},
        {{"", "", "ja_JP.UTF-8"}, J},
        {{nullptr, nullptr, "C"}, E},
        // Nothing set: English.
        {{nullptr, nullptr, nullptr}, E},
        {{"", "", ""}, E},
    };
    for (const Row& row : rows) {
        const auto shown = [](const char* value) {
            return value ? '"' + std::string(value) + '"' : std::string("unset");
        };
        SCOPED_TRACE("LC_ALL " + shown(row.locale.all) + ", LC_MESSAGES " +
                     shown(row.locale.messages) + ", LANG " + shown(row.locale.lang));
        g_locale = &row.locale;
        EXPECT_EQ(phrases::languageOfEnvironment(variable), row.expected);
    }
}

} // namespace
