#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "chart/chart.h"
#include "train_search/train_finder.h"

namespace chart {

// A row's lead and tolerance as the search takes them, exact.
struct SearchTarget {
    mpq_class lead;         // the target's own exact lead, or else the row's lead as a double
    mpq_class tolerance;    // as a length
    bool exactLead = false; // `lead` is the target's own: a train that cuts it is exact

    // Rows of the same key find the same trains.
    std::string key() const;
};

// The new tooth counts that give a target a train, ascending; when none does, the pairs that do
// (when the pairs are searched).
struct NewGearsThatCut {
    std::vector<int> single;
    std::vector<std::pair<int, int>> pairs;
};

// What the search found for one target.
struct FoundTrains {
    std::vector<ChartTrain> trains; // as ChartRow::trains, best first, with their fit
    std::vector<mpq_class> leads;   // the exact lead each cuts
    // When no train of the gears on hand fits, the new gears that give one that fits.
    NewGearsThatCut newGears;
};

// How many trains a row lists: its best and enough besides to choose from, however many gears
// the lathe has (40 gears on two studs mount thousands of trains within a tolerance).
inline constexpr std::size_t kListedTrains = 12;
// How many trains with new gears a row lists, the best of each new gear or pair that cuts it.
inline constexpr std::size_t kNewGearExamples = 5;

// The trains of a lathe's rows, found once per target however many rows share it. Trains that
// fit rank first, then gears on hand before new gears (train_search::rankedBefore); trains that
// do not fit come last.
class RowSearch {
public:
    RowSearch(const lathe::Lathe& lathe, bool onlyFitting, bool pairs);
    // Its fit checks refer to its own geometry.
    RowSearch(const RowSearch&) = delete;
    RowSearch& operator=(const RowSearch&) = delete;

    const FoundTrains& of(const SearchTarget& target, double lead);
    const train_search::SearchSpace& space() const { return m_finder.space(); }
    train_search::NewGearRange newGearRange() const { return m_range; }

private:
    FoundTrains find(const SearchTarget& target, double lead) const;
    // The best trains with new gears that `admit` takes, as many as a row lists; the new gears
    // that cut with a train `admit` takes, into `cutting` when given.
    std::vector<train_search::Train> newGearExamples(const SearchTarget& target,
                                                     const train_search::Admit& admit,
                                                     NewGearsThatCut* cutting) const;
    void add(FoundTrains& found, const train_search::Train& train, double lead) const;

    train_search::TrainFinder m_finder;
    std::optional<lathe::Geometry> m_geometry;
    train_search::Admit m_fits;    // takes the trains that fit; every train without a geometry
    train_search::Admit m_misfits; // the others
    train_search::NewGearRange m_range;
    bool m_onlyFitting;
    bool m_pairs;
    std::map<std::string, FoundTrains> m_found;
};

// The row's target for the search: `lead` and `tolerance` are the row's, as doubles; the
// target's exact lead where it has one.
SearchTarget searchTarget(const std::optional<mpq_class>& exactLead, double lead,
                          const Tolerance& tolerance, double toleranceLength);

} // namespace chart
