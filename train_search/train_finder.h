#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "train_search/search_space.h"
#include "train_search/train.h"

namespace train_search {

// The tooth counts a new gear may have, both included.
struct NewGearRange {
    int lowest = 0;
    int highest = 0;
};

// From the smallest tooth count on hand (20 when there is none) to 200.
NewGearRange defaultNewGearRange(const SearchSpace& space);

// Which trains the caller takes, for instance those that fit the banjo; empty takes every train.
using Admit = std::function<bool(const lathe::GearTrain&)>;

// No limit on the number of trains.
inline constexpr std::size_t kEveryTrain = std::numeric_limits<std::size_t>::max();

// Every train a search space can mount, found by target lead. Built once per space (sorted half
// trains, met in the middle by their ratios), then asked row after row; const, so one finder may
// serve several threads.
//
// The shapes: simple A -> idler -> D and compound A/B x C/D; with two studs also an idler before
// or after the compound, and the double compound A/B x C/D x E/F. Every arrangement of the chosen
// gears over the driving and the driven places is a train of its own, and so is every idler tooth
// count on hand. A train uses each tooth count at most as often as it is held (A too when it is a
// change gear; not the lathe's own lead-screw gear in fixed mode).
class TrainFinder {
public:
    explicit TrainFinder(SearchSpace space);
    ~TrainFinder();
    TrainFinder(TrainFinder&&) noexcept;
    TrainFinder& operator=(TrainFinder&&) noexcept;

    const SearchSpace& space() const;

    // The trains of the gears on hand whose lead lies within `tolerance` (>= 0) of `lead` and
    // that `admit` takes: the first `limit` of them by rankedBefore, in that order. A limit keeps
    // a row of many gears quick: 40 gears on two studs mount 150,000 trains within 0.05 %.
    std::vector<Train> trains(const mpq_class& lead, const mpq_class& tolerance,
                              std::size_t limit = kEveryTrain, const Admit& admit = {}) const;

    // As trains, of the gears on hand and one more gear of each of `newGears` (one or two tooth
    // counts, a count given twice adds two gears), and only the trains that need every new gear.
    // None when a tooth count is not from 1 to kMostTeeth.
    std::vector<Train> trainsWith(const mpq_class& lead, const mpq_class& tolerance,
                                  std::span<const int> newGears, std::size_t limit = kEveryTrain,
                                  const Admit& admit = {}) const;

    // The tooth counts of `range` for which trainsWith gives a train that `admit` takes,
    // ascending. `admit` is asked about such trains, for each tooth count until it takes one.
    std::vector<int> newGearsThatCut(const mpq_class& lead, const mpq_class& tolerance,
                                     NewGearRange range, const Admit& admit = {}) const;

    // The pairs (low <= high) of tooth counts of `range` for which trainsWith gives a train that
    // `admit` takes, ascending; `admit` is asked likewise, for each pair until it takes one.
    std::vector<std::pair<int, int>> newPairsThatCut(const mpq_class& lead,
                                                     const mpq_class& tolerance, NewGearRange range,
                                                     const Admit& admit = {}) const;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};

} // namespace train_search
