#include "cli/named_options.h"

#include <vector>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "form/trimmed.h"

namespace cli {
namespace {

// A named option and the run of boxes it sets, from `first` on.
struct NamedOption {
    std::string_view name;
    calc::BoxId first;
    int boxes;
    int minEntries;
};

constexpr NamedOption kNamedOptions[] = {
    {"--pitch", calc::Text3, 1, 1},
    {"--tolerance", calc::Text4, 1, 1},
    {"--existing", calc::Text1(0), 2, 2},
    // The window offers all boxes past the existing pair alike, so the list may fill them all.
    {"--gears", calc::Text1(2), calc::kText1Count - 2, 0},
    {"--settings", calc::Text2(0), calc::kText2Count, 0},
    {"--spindle", calc::Text5(0), calc::kText5Count, 0},
};

const NamedOption* findNamedOption(std::string_view name) {
    for (const NamedOption& option : kNamedOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

using form::trimmed;

// The trimmed entries of a comma-separated list; a list of blanks only has none.
std::vector<std::string_view> listEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    if (trimmed(list).empty())
        return entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        entries.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return entries;
        start = comma + 1;
    }
}

} // namespace

bool isNamedOption(std::string_view option) {
    return findNamedOption(option) != nullptr;
}

result::Expected<void> applyNamedOption(calc::FormState& state, std::string_view option,
                                        std::string_view value) {
    const NamedOption& named = *findNamedOption(option);
    // Valid as a whole means valid in every piece cut at an ASCII comma or blank.
    if (!calc::utf8ToUtf16(value))
        return result::Unexpected("not valid UTF-8");
    if (named.boxes == 1) {
        state.text(named.first) = *calc::utf8ToUtf16(trimmed(value));
        return {};
    }
    const std::vector<std::string_view> entries = listEntries(value);
    const auto count = static_cast<int>(entries.size());
    if (count < named.minEntries || count > named.boxes) {
        const std::string wanted = named.minEntries == named.boxes
                                       ? "exactly " + std::to_string(named.boxes)
                                       : "at most " + std::to_string(named.boxes);
        return result::Unexpected("takes " + wanted + " comma-separated entries, got " +
                                  std::to_string(count));
    }
    for (int i = 0; i < named.boxes; ++i) {
        const calc::BoxId box{named.first.kind, named.first.index + i};
        state.text(box) =
            i < count ? *calc::utf8ToUtf16(entries[static_cast<std::size_t>(i)]) : std::u16string();
    }
    return {};
}

} // namespace cli
