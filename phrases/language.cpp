#include "phrases/language.h"

#include <array>

namespace phrases {

Language languageOfLocale(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@")) == "ja" ? Language::Japanese
                                                                 : Language::English;
}

Language languageOfEnvironment(const char* (*variable)(const char* name)) {
    // The order in which the C library itself looks for the language of messages.
    for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = variable(name); value && *value)
            return languageOfLocale(value);
    return Language::English;
}

} // namespace phrases
