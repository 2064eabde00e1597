#pragma once

#include <string_view>

namespace phrases {

// The language of every sentence the project makes for a person beyond the calculator's report:
// decided once by each program's main and handed down.
enum class Language { Japanese, English };

// The language that the locale named by `locale` ("ja_JP.UTF-8", "C", ...) speaks: Japanese when
// its language part, before any '_', '.' or '@', is "ja"; English otherwise.
Language languageOfLocale(std::string_view locale);

// The language of the user's locale for messages, from the first non-empty of LC_ALL,
// LC_MESSAGES and LANG as `variable` gives them (the environment, in a program's main); English
// when all are unset or empty.
Language languageOfEnvironment(const char* (*variable)(const char* name));

} // namespace phrases
