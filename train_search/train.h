#pragma once

#include <array>
#include <cstddef>

#include <gmpxx.h>

#include "lathe/gear_train.h"
#include "train_search/search_space.h"

namespace train_search {

// The places of a train's gears from the spindle side: A, each stud's driven gear and the gear
// keyed to it that drives on (an idler fills both places of its stud), the lead-screw gear.
enum class Place { A, Stud1Driven, Stud1Driver, Stud2Driven, Stud2Driver, LeadScrew };
inline constexpr std::size_t kPlaceCount = 6;

// A train the search found for one target lead.
struct Train {
    lathe::GearTrain gears; // gears.spindleGear is A
    Setting setting;        // the setting it cuts on
    mpq_class lead;         // the lead it cuts, exactly
    double error = 0;       // lead - target, the exact difference rounded to a double
    bool exact = false;     // lead == target
    // The places that hold a new gear, indexed by Place. Where a new tooth count is also on hand,
    // the gears on hand take its first places from the spindle side.
    std::array<bool, kPlaceCount> isNew{};

    // How many new gears the train needs (an idler is one gear).
    int newGearCount() const;
};

// How many gears a shape takes, as ranked: 0 simple, 1 compound, 2 compound with an idler (on
// either side), 3 double compound.
int gearRank(lathe::TrainShape shape);

// The order in which a row offers its trains, fit aside: gears on hand before new gears (fewer
// new gears first), exact before inexact, smaller |error|, fewer gears (simple, compound, compound
// with an idler, double compound), then by the teeth (A, each stud from the spindle side, the
// lead-screw gear), then by the setting's value. A strict total order on distinct trains of one
// search: it never looks at the order of any list.
bool rankedBefore(const Train& a, const Train& b);

} // namespace train_search
