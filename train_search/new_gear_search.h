#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "lathe/gear_train.h"
#include "train_search/half_trains.h"
#include "train_search/search_space.h"

namespace train_search {

// One side of a train's ratio without its new gears: the drivers with A, or the driven gears with
// the lead-screw gear. A train's lead depends only on which gears drive and which are driven, so
// a side is a choice of change gears, not an order of them.
struct SideChoice {
    double value = 0;           // the product of its teeth
    std::int64_t product = 1;   // the same, exactly
    std::array<int, 3> teeth{}; // its change gears, ascending
    int size = 0;               // how many of `teeth` it takes
    int uncounted = 0;          // A from the spindle gears or the fixed lead-screw gear; 0: none
};

// Choices of one side, ascending by value, and their values alone beside them.
struct SideList {
    std::vector<SideChoice> choices;
    std::vector<double> values;
};

// The new gears that give a train, found without trying each tooth count: a new gear drives
// (the lead grows with its teeth), is driven (the lead falls with them) or idles (the lead does
// not change), so for every choice of the other gears the tooth counts that cut the lead form an
// interval, solved at once. It asks `admit` only about trains that trainsWith finds, and about
// those of some new gears only until it takes one.
class NewGearSearch {
public:
    using Admit = std::function<bool(const lathe::GearTrain&)>;

    // Over `space`, which must outlive it.
    explicit NewGearSearch(const SearchSpace& space);

    // The tooth counts from `lowest` to `highest` (within 1 to kMostTeeth) of which one more gear
    // gives a train within `tolerance` of `lead` that needs it and that `admit` takes, ascending.
    std::vector<int> gears(const mpq_class& lead, const mpq_class& tolerance, int lowest,
                           int highest, const Admit& admit) const;
    // The same for pairs of new gears (low <= high), ascending.
    std::vector<std::pair<int, int>> pairs(const mpq_class& lead, const mpq_class& tolerance,
                                           int lowest, int highest, const Admit& admit) const;

private:
    struct Search;

    // The search of the new gears of each of `roleSets` (one or two roles each) from `lowest` to
    // `highest` (not empty) in every shape.
    Search run(const mpq_class& lead, const mpq_class& tolerance, int lowest, int highest,
               const Admit& admit, const std::vector<std::vector<Role>>& roleSets) const;

    // Marks the new gears of `roles` (one or two) that give a train of `shape` that cuts the lead
    // and that the search's admit takes.
    void find(Search& search, const ShapeHalves& shape, std::span<const Role> roles) const;

    const SearchSpace* m_space;
    std::span<const ShapeHalves> m_shapes;
    std::vector<SideList> m_drivers; // by the number of change gears a side takes
    std::vector<SideList> m_driven;
};

} // namespace train_search
