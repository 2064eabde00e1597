#include "chart/new_gears.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace chart {
namespace {

// The rows a gear or pair cuts and their distinct leads.
struct Tally {
    std::vector<std::size_t> rows;
    std::set<std::string> leads;
};

template <typename Key> using Tallies = std::map<Key, Tally>;

// The keys of `tallies`, most leads first, then most rows; among equals the key's own order.
template <typename Key> std::vector<Key> rankedKeys(const Tallies<Key>& tallies) {
    std::vector<Key> keys;
    for (const auto& [key, tally] : tallies)
        keys.push_back(key);
    std::ranges::stable_sort(keys, [&](const Key& a, const Key& b) {
        const Tally& ta = tallies.at(a);
        const Tally& tb = tallies.at(b);
        return std::pair(ta.leads.size(), ta.rows.size()) >
               std::pair(tb.leads.size(), tb.rows.size());
    });
    return keys;
}

// The first `shown` of `ranked` and any of them `keep` asks for, in their order.
template <typename Key>
std::vector<Key> cut(const std::vector<Key>& ranked, std::size_t shown, const std::set<Key>& keep) {
    std::vector<Key> kept;
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (i < shown || keep.contains(ranked[i]))
            kept.push_back(ranked[i]);
    return kept;
}

GearSuggestion suggestion(const Chart& chart, int teeth, int alsoNew, const Tally* tally) {
    GearSuggestion gear{teeth, heldOf(chart, teeth) + alsoNew, {}, 0};
    if (tally) {
        gear.rows = tally->rows;
        gear.leads = static_cast<int>(tally->leads.size());
    }
    return gear;
}

} // namespace

NewGears rankGears(const Chart& chart, const std::vector<RowWanting>& wanting) {
    Tallies<int> single;
    Tallies<std::pair<int, int>> pairs;
    // The gears the rows' shown trains need: they stay on the list, however few rows they add.
    std::set<int> shownAlone;
    std::set<std::pair<int, int>> shownAsPair;
    for (const RowWanting& row : wanting) {
        const std::string lead = row.target->lead.get_str();
        for (const int teeth : row.found->newGears.single) {
            single[teeth].rows.push_back(row.row);
            single[teeth].leads.insert(lead);
        }
        for (const std::pair<int, int>& pair : row.found->newGears.pairs) {
            pairs[pair].rows.push_back(row.row);
            pairs[pair].leads.insert(lead);
        }
        const ChartRow& shown = chart.rows[row.row];
        if (!shown.best || misfits(shown.trains[*shown.best]))
            continue;
        const std::vector<int>& needed = shown.trains[*shown.best].newGears;
        if (needed.size() == 1)
            shownAlone.insert(needed[0]);
        if (needed.size() == 2)
            shownAsPair.insert({needed[0], needed[1]});
    }
    NewGears gears;
    for (const int teeth : cut(rankedKeys(single), 5, shownAlone))
        gears.single.push_back(suggestion(chart, teeth, 0, &single.at(teeth)));
    for (const std::pair<int, int>& pair : cut(rankedKeys(pairs), 3, shownAsPair)) {
        const Tally& tally = pairs.at(pair);
        gears.pairs.push_back(
            {suggestion(chart, pair.first, 0, nullptr),
             suggestion(chart, pair.second, pair.first == pair.second ? 1 : 0, nullptr), tally.rows,
             static_cast<int>(tally.leads.size())});
    }
    return gears;
}

} // namespace chart
