#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "output/language.h"

namespace {

using output::Language;

constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables a row names, unsets the others, and puts back what the test process
// had when the test ends.
class LanguageFromEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            if (const char* value = std::getenv(kVariables[i]))
                m_saved[i] = value;
    }

    void TearDown() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            set(kVariables[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
    }

    // LC_ALL, LC_MESSAGES and LANG in that order; nullptr unsets one.
    static void setLocale(const char* all, const char* messages, const char* lang) {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }

private:
    static void set(const char* variable, const char* value) {
        if (value)
            ::setenv(variable, value, 1);
        else
            ::unsetenv(variable);
    }

    std::array<std::optional<std::string>, kVariables.size()> m_saved;
};

TEST_F(LanguageFromEnvironment, FirstNonEmptyOfLcAllLcMessagesLangNamesTheLanguage) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    constexpr auto J = Language::Japanese;
    constexpr auto E = Language::English;
    const Row rows[] = {
        // The language part alone decides, whatever the territory, codeset or modifier.
        {"ja", nullptr, nullptr, J},
        {"ja_JP", nullptr, nullptr, J},
        {"ja_JP.UTF-8", nullptr, nullptr, J},
        {"ja_JP.eucJP", nullptr, nullptr, J},
        {"ja.UTF-8", nullptr, nullptr, J},
        {"ja@cjknarrow", nullptr, nullptr, J},
        {"en_US.UTF-8", nullptr, nullptr, E},
        {"C", nullptr, nullptr, E},
        {"C.UTF-8", nullptr, nullptr, E},
        {"POSIX", nullptr, nullptr, E},
        {"jam_XX", nullptr, nullptr, E}, // another language that starts with "ja"
        {"JA_JP", nullptr, nullptr, E},  // locale names are case-sensitive
        {"de_DE.UTF-8", nullptr, nullptr, E},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", E},
        {"ja_JP.UTF-8", "C", "C", J},
        {"", "ja_JP.UTF-8", "C", J},
        {nullptr, "C", "ja_JP.UTF-8", E},
        {nullptr, "", "ja_JP.UTF-8", J},
        {"", "", "ja_JP.UTF-8", J},
        {nullptr, nullptr, "C", E},
        // Nothing set: English.
        {nullptr, nullptr, nullptr, E},
        {"", "", "", E},
    };
    for (const Row& row : rows) {
        const auto shown = [](const char* value) {
            if (!value)
                return std::string("unset");
            std::string quoted = "\"";
            quoted.append(value).push_back('"');
            return quoted;
        };
        SCOPED_TRACE("LC_ALL " + shown(row.all) + ", LC_MESSAGES " + shown(row.messages) +
                     ", LANG " + shown(row.lang));
        setLocale(row.all, row.messages, row.lang);
        EXPECT_EQ(output::languageFromEnvironment(), row.expected);
    }
}

} // namespace
