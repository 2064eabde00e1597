#include "chart/new_gears.h"

#include <algorithm>
#include <compare>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "chart/gears_to_buy.h"
#include "chart/row_notes.h"
#include "lathe/geometry.h"

namespace chart {
namespace {

// Whether the lathe can use a train of new gears: mount it with the gears on hand and the new
// ones, and fit it when the lathe file gives the geometry.
struct Usability {
    UsableTrain alone;
    UsablePairTrain withPair;
};

Usability usability(const std::optional<lathe::Geometry>& geometry, const GearsOnHand& onHand) {
    auto fitsTheLathe = [&geometry](const calc::ListedTrain& train) {
        return !geometry || lathe::checkFit(*geometry, lathe::teethOf(train)).fits();
    };
    return {[&onHand, fitsTheLathe](const calc::ListedTrain& train) {
                return missingGears(train, onHand).empty() && fitsTheLathe(train);
            },
            [&onHand, fitsTheLathe](const calc::ListedTrain& train, const GearPair& pair) {
                return missingGears(train, onHand.withGear(pair.first)).empty() &&
                       fitsTheLathe(train);
            }};
}

// Whether new gears are what the row wants: it ran, and neither the lathe as it stands nor a
// train of the gears on hand cuts it.
bool wantsNewGears(const ChartRow& row) {
    return row.status != RowStatus::Stocked && row.status != RowStatus::NoChange &&
           row.status != RowStatus::NoSpindleGear;
}

// What the run showed about new gears: the usable ones among its examples, and how far its
// examples decided.
UnfitRun unfitRun(const ChartRow& row, const UsableTrain& usable) {
    UnfitRun run{row.pitchText, row.toleranceText, {}, calc::kFirstTrialTeeth - 1};
    if (row.outcome == calc::RunOutcome::TriedUpTo200)
        run.decidedUpTo = calc::kLastTrialTeeth;
    for (const ChartTrain& train : row.trains) {
        const int teeth = train.numbers.trialTeeth;
        if (teeth == 0)
            continue;
        if (row.outcome == calc::RunOutcome::FiveExamples)
            run.decidedUpTo = teeth;
        if ((run.usableExampleTeeth.empty() || run.usableExampleTeeth.back() != teeth) &&
            usable(train.numbers))
            run.usableExampleTeeth.push_back(teeth);
    }
    return run;
}

// Every new gear, or pair of them, that gives the row's run a usable train on one of `forms` at
// least, ascending and once each.
template <typename Found>
std::vector<Found> foundOnAny(const std::vector<RowForm>& forms, const UnfitRun& run,
                              const auto& findOnForm) {
    std::vector<Found> found;
    for (const RowForm& form : forms)
        std::ranges::copy(findOnForm(form.form, run), std::back_inserter(found));
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The texts a row's run was given: rows with the same texts had the same run, so the same new
// gears help them.
struct RunTexts {
    std::string pitchText;
    std::string toleranceText;
    auto operator<=>(const RunTexts&) const = default;
};

// The new gears that give one run a usable train, ascending: single gears, or, when no single
// gear does, pairs.
struct GearsForRun {
    std::vector<int> teeth;
    std::vector<GearPair> pairs;
};

// Finds the gears for each run once, for all the rows that share it.
class GearsForRuns {
public:
    GearsForRuns(const std::vector<RowForm>& forms, const Usability& usable, bool pairs)
        : m_forms(forms), m_usable(usable), m_pairs(pairs) {}

    const GearsForRun& of(const ChartRow& row) {
        RunTexts texts{row.pitchText, row.toleranceText};
        auto found = m_found.find(texts);
        if (found == m_found.end())
            found = m_found.emplace(std::move(texts), find(row)).first;
        return found->second;
    }

private:
    GearsForRun find(const ChartRow& row) {
        UnfitRun run = unfitRun(row, m_usable.alone);
        if (m_forms.size() > 1)
            run.decidedUpTo =
                calc::kFirstTrialTeeth - 1; // each run's examples stand for its own gears only
        GearsForRun gears;
        gears.teeth = foundOnAny<int>(m_forms, run, [&](const auto& form, const auto& r) {
            return teethThatFit(form, r, m_usable.alone, m_passes);
        });
        if (gears.teeth.empty() && m_pairs)
            gears.pairs = foundOnAny<GearPair>(m_forms, run, [&](const auto& form, const auto& r) {
                return pairsThatFit(form, r, m_usable.withPair, m_passes);
            });
        return gears;
    }

    const std::vector<RowForm>& m_forms;
    const Usability& m_usable;
    bool m_pairs;
    TrialPasses m_passes;
    std::map<RunTexts, GearsForRun> m_found;
};

// Every new gear and pair that helps a row, with the rows it helps in order.
struct Tally {
    std::map<int, GearSuggestion> byTeeth;
    std::map<GearPair, PairSuggestion> byPair;
};

// Counts row `index` for each gear and pair of `gears`.
void addRow(Tally& tally, std::size_t index, const GearsForRun& gears, const GearsOnHand& onHand) {
    for (const int teeth : gears.teeth) {
        GearSuggestion& suggestion = tally.byTeeth[teeth];
        suggestion.teeth = teeth;
        suggestion.held = onHand.count(teeth);
        suggestion.rows.push_back(index);
    }
    for (const GearPair& pair : gears.pairs) {
        PairSuggestion& suggestion = tally.byPair[pair];
        suggestion.first = {pair.first, onHand.count(pair.first), {}};
        suggestion.second = {
            pair.second, onHand.count(pair.second) + (pair.first == pair.second ? 1 : 0), {}};
        suggestion.rows.push_back(index);
    }
}

// The tally of every row that wants new gears, telling `search` how far it has got; nothing when
// it is stopped.
std::optional<Tally> tallyRows(const std::vector<ChartRow>& rows, const NewGearSearch& search,
                               GearsForRuns& runs, const GearsOnHand& onHand) {
    Tally tally;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (search.progress &&
            !search.progress(static_cast<double>(i) / static_cast<double>(rows.size())))
            return std::nullopt;
        if (wantsNewGears(rows[i]))
            addRow(tally, i, runs.of(rows[i]), onHand);
    }
    return tally;
}

// The suggestions of `byKey`, most rows first; among equals the smaller gear (the key's order),
// which is cheaper and fits more easily.
template <typename Key, typename Suggestion>
std::vector<Suggestion> ranked(std::map<Key, Suggestion>& byKey) {
    std::vector<Suggestion> suggestions;
    for (auto& [key, suggestion] : byKey)
        suggestions.push_back(std::move(suggestion));
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [](const auto& a, const auto& b) { return a.rows.size() > b.rows.size(); });
    return suggestions;
}

// For each of `rowCount` rows, the first of the ranked `single` gears that cuts it alone.
std::vector<std::optional<int>> firstGearFor(const std::vector<GearSuggestion>& single,
                                             std::size_t rowCount) {
    std::vector<std::optional<int>> first(rowCount);
    for (const GearSuggestion& suggestion : single)
        for (const std::size_t row : suggestion.rows)
            if (!first[row])
                first[row] = suggestion.teeth;
    return first;
}

// The gears the rows' notes ask for: one new gear alone, or two as a pair.
struct AskedGears {
    std::set<double> alone;
    std::set<std::pair<double, double>> asPair;
};

AskedGears askedGears(const std::vector<ChartRow>& rows) {
    AskedGears asked;
    for (const ChartRow& row : rows) {
        const std::vector<double> gears = gearsTheNotesAskFor(row);
        if (gears.size() == 1)
            asked.alone.insert(gears[0]);
        if (gears.size() == 2)
            asked.asPair.insert({gears[0], gears[1]});
    }
    return asked;
}

// The first `shown` of the ranked `suggestions` and those `keep` asks for.
template <typename Suggestion>
std::vector<Suggestion> cut(std::vector<Suggestion> suggestions, std::size_t shown,
                            const auto& keep) {
    std::vector<Suggestion> kept;
    for (std::size_t i = 0; i < suggestions.size(); ++i)
        if (i < shown || keep(suggestions[i]))
            kept.push_back(std::move(suggestions[i]));
    return kept;
}

} // namespace

std::optional<NewGears> rankGears(const ChartRequest& request, const NewGearSearch& search,
                                  const GearsOnHand& onHand, const std::vector<RowForm>& forms,
                                  const std::vector<ChartRow>& rows) {
    const Usability usable = usability(request.lathe->geometry, onHand);
    GearsForRuns runs(forms, usable, search.pairs);
    std::optional<Tally> tally = tallyRows(rows, search, runs, onHand);
    if (!tally)
        return std::nullopt;
    NewGears gears{ranked(tally->byTeeth), ranked(tally->byPair), {}};
    gears.oneGearFor = firstGearFor(gears.single, rows.size());
    // A gear a row's notes ask for stays on the list, however few rows it adds.
    const AskedGears asked = askedGears(rows);
    gears.single = cut(std::move(gears.single), 5, [&](const GearSuggestion& suggestion) {
        return asked.alone.contains(suggestion.teeth);
    });
    gears.pairs = cut(std::move(gears.pairs), 3, [&](const PairSuggestion& suggestion) {
        return asked.asPair.contains({suggestion.first.teeth, suggestion.second.teeth});
    });
    return gears;
}

} // namespace chart
