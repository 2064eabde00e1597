#pragma once

#include <string_view>

namespace output {

// The language of the pages a person reads: the printed chart and the drawing of a train. The
// chart window takes the same choice for its own texts, so that a page never mixes the two.
enum class Language { Japanese, English };

// A text in each language of the pages.
template <class Text> struct InLanguages {
    Text japanese;
    Text english;

    constexpr const Text& in(Language language) const {
        return language == Language::Japanese ? japanese : english;
    }
};

// The language that the locale named by `locale` ("ja_JP.UTF-8", "C", ...) speaks: Japanese when
// its language part, before any '_', '.' or '@', is "ja"; English otherwise.
Language languageOfLocale(std::string_view locale);

// The language of the user's locale for messages: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG, as languageOfLocale reads it; English when all are unset or empty.
Language languageFromEnvironment();

} // namespace output
