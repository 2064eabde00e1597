#include "lathe/lathe_keys.h"

#include <iterator>

namespace lathe {
namespace {

constexpr std::size_t kKeyCount = std::size(kLatheKeys);

// Each field once, in the order of LatheField, so that a field finds its row by its place.
constexpr std::array<std::size_t, kLatheFieldCount> kFieldRows = [] {
    std::array<std::size_t, kLatheFieldCount> rows{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (kLatheKeys[i].field)
            rows[next++] = i;
    }
    return rows;
}();

static_assert(
    [] {
        for (std::size_t f = 0; f < kFieldRows.size(); ++f) {
            if (*kLatheKeys[kFieldRows[f]].field != static_cast<LatheField>(f))
                return false;
        }
        return true;
    }(),
    "the rows give the fields in the order of LatheField");

static_assert(
    [] {
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            const LatheKey& key = kLatheKeys[i];
            for (std::size_t j = 0; j < i; ++j) {
                if (kLatheKeys[j].name == key.name)
                    return false;
            }
            // A key written as box lines has one group to write them in.
            if (key.boxes && (!key.fills[0] || key.fills[1]))
                return false;
        }
        return true;
    }(),
    "each key once, and a key written as box lines fills one group");

} // namespace

std::optional<std::size_t> keyIndex(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (kLatheKeys[i].read && kLatheKeys[i].name == name)
            return i;
    }
    return std::nullopt;
}

const LatheKey& keyOf(LatheField field) {
    return kLatheKeys[kFieldRows[static_cast<std::size_t>(field)]];
}

} // namespace lathe
