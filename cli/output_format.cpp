/*
 * Picks the accepted format whose name matches in order, and on no match builds a reason listing
 * every accepted name.
 */
#include "cli/output_format.h"

#include <string>

#include "form/quoted.h"

namespace cli {

result::Expected<output::Format> parseFormat(std::string_view name,
                                             std::initializer_list<output::Format> accepted) {
    std::string names;
    std::size_t listed = 0;
    for (const output::Format format : accepted) {
        if (name == output::formatName(format))
            return format;
        // Each name after the first gets a separator, with " or " before the last, so text, json
        // and csv read "text, json or csv".
        if (listed++ > 0)
            names += listed == accepted.size() ? " or " : ", ";
        names += output::formatName(format);
    }
    return result::Unexpected("takes " + names + ", not " + form::quotedValue(name));
}

} // namespace cli
