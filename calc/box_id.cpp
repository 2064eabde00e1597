/*
 * Converts between box ids and the window's control names, using one table of each kind's name and
 * array size. controlName adds "(index)" only for the array kinds. parseControlName accepts only
 * the exact forms controlName writes, for indices in range.
 */
#include "calc/box_id.h"

#include <charconv>

namespace calc {
namespace {

struct KindName {
    BoxKind kind;
    std::string_view name;
    // kText1Count, kText2Count or kText5Count for an array kind; parsing rejects any index at or
    // above it.
    int count; // 0 for a single box
};

constexpr KindName kKinds[] = {
    {BoxKind::Text1, "Text1", kText1Count}, {BoxKind::Text2, "Text2", kText2Count},
    {BoxKind::Text3, "Text3", 0},           {BoxKind::Text4, "Text4", 0},
    {BoxKind::Text5, "Text5", kText5Count}, {BoxKind::Text6, "Text6", 0},
};

const KindName& kindName(BoxKind kind) {
    for (const KindName& entry : kKinds)
        if (entry.kind == kind)
            return entry;
    // A kind missing from the table falls back to the first entry, a Text1 name.
    return kKinds[0];
}

} // namespace

std::string controlName(BoxId box) {
    const KindName& entry = kindName(box.kind);
    std::string name(entry.name);
    if (entry.count > 0) {
        name += '(';
        name += std::to_string(box.index);
        name += ')';
    }
    return name;
}

std::optional<BoxId> parseControlName(std::string_view name) {
    for (const KindName& entry : kKinds) {
        if (name.substr(0, entry.name.size()) != entry.name)
            continue;
        std::string_view rest = name.substr(entry.name.size());
        if (entry.count == 0) {
            if (rest.empty())
                return BoxId{entry.kind, 0};
            continue;
        }
        // The rest must be "(", at least one digit and ")", so "Text1()" and "Text1(3" are
        // skipped.
        if (rest.size() < 3 || rest.front() != '(' || rest.back() != ')')
            continue;
        std::string_view digits = rest.substr(1, rest.size() - 2);
        if (digits.size() > 1 && digits.front() == '0')
            continue; // "Text1(03)" is not a control name
        int index = -1;
        // from_chars must use up every digit. "Text1(-1)" parses to -1 and fails the bound, and
        // "Text2(9)" fails because kText2Count is 9.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error == std::errc() && end == digits.data() + digits.size() && index >= 0 &&
            index < entry.count)
            return BoxId{entry.kind, index};
    }
    return std::nullopt;
}

} // namespace calc
