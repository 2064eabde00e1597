#pragma once

#include <cstdlib>

#include "output/language.h"
#include "phrases/language.h"

namespace test {

// The language the test's locale names, as a window's main decides it: window tests run under a
// Japanese and an English locale.
inline output::Language localeLanguage() {
    return phrases::languageOfEnvironment(
        [](const char* name) -> const char* { return std::getenv(name); });
}

inline bool localeIsJapanese() {
    return localeLanguage() == output::Language::Japanese;
}

} // namespace test
