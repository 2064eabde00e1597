#include "output/language.h"

#include <array>
#include <cstdlib>

namespace output {

Language languageOfLocale(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@")) == "ja" ? Language::Japanese
                                                                 : Language::English;
}

Language languageFromEnvironment() {
    // The order in which the C library itself looks for the language of messages.
    for (const char* variable : std::array{"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return languageOfLocale(value);
    return Language::English;
}

} // namespace output
