#pragma once

#include <optional>
#include <vector>

#include <gmpxx.h>

#include "calc/box_id.h"
#include "lathe/lathe_file.h"

namespace train_search {

// Tooth counts beyond this are left out, so that a train's products of teeth stay in 64 bits.
inline constexpr int kMostTeeth = 100'000;

// One setting of the gearbox: the Text2 box it was read from and its exact pitch.
struct Setting {
    int box = 0;
    mpq_class value;
};

// What the search may combine, decoded once from a lathe into exact numbers. A train cuts
//     lead = setting · pairFactor · A · (product of the drivers) / (product of the driven),
// A the spindle-side gear, the driven gears ending with the lead-screw gear.
// Nothing in it depends on the order of the boxes or of gears= and spindle_gears=.
struct SearchSpace {
    std::vector<Setting> settings;       // one per distinct value, ascending by value
    mpq_class pairFactor;                // of the existing pair: Text1(1) / Text1(0)
    std::vector<int> spindleGears;       // the candidates for A, distinct, ascending
    bool spindleFromChangeGears = false; // A is one of `gears` and counts as one of them
    std::optional<int>
        fixedLeadScrewGear;              // fixed mode: the lathe's own lead-screw gear, not counted
    std::vector<lathe::GearCount> gears; // the change gears on hand: distinct teeth, ascending
    int studs = 1; // intermediate studs the banjo carries: 1, or 2 for the two-stud shapes
    // Boxes the search leaves out: a gear whose tooth count is not a whole number, or a number
    // with no exact value. A left-out existing pair or fixed gear leaves no settings, so no train.
    std::vector<calc::BoxId> leftOut;
};

// The search space of `lathe` with `studs` intermediate studs (1 or 2): the settings of Text2
// (up to the first box that is not a positive number; a setting given in another unit or in TPI
// at its exact value, 1/19 in for 19 TPI), the existing pair of Text1(0..1), the spindle-side
// gears of Text5 (up to the first empty box) or, with spindle_gears=change_gears, every tooth
// count on hand, and the change gears: gears= with its counts, or else one gear per change-gear
// box Text1(2..23) up to the first that is not a positive number. With Check1 the lead-screw
// gear is Text1(1). A lead_screw= lathe's 1:1 pair is no gear of its own.
SearchSpace spaceOf(const lathe::Lathe& lathe, int studs);

// How many gears of `teeth` teeth the space holds.
int countOf(const SearchSpace& space, int teeth);

} // namespace train_search
