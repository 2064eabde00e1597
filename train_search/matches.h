#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "train_search/half_trains.h"
#include "train_search/ratio_window.h"
#include "train_search/train.h"

namespace train_search {

// One question: the gears with the new ones, the halves that take a new gear, and the windows
// of every setting for one tolerance.
struct Query {
    mpq_class lead;            // canonical
    std::vector<int> newGears; // ascending
    GearSource source;
    std::vector<HalfList> frontsTouching; // by shape; none without new gears
    std::vector<HalfList> backsTouching;
    std::vector<Window> windows;
};

// Sets the new gears of `query`: its gears and the halves that take a new one.
void setNewGears(Query& query, const SearchSpace& space, std::span<const ShapeHalves> shapes,
                 std::span<const int> newGears);

// The question of `lead` within `tolerance`, with `newGears`.
Query queryOf(const SearchSpace& space, std::span<const ShapeHalves> shapes, const mpq_class& lead,
              const mpq_class& tolerance, std::span<const int> newGears);

// A pair of halves met in a window.
struct Match {
    const ShapeHalves* shape;
    const Window* window;
    const HalfTrain* front;
    const HalfTrain* back;
};

// Whether the gears of `match` are on hand (with the new ones) and every new gear is needed.
bool mountable(const Match& match, const Query& query);

// The gears of a match from the spindle side, with their roles.
struct Sequence {
    std::array<int, 6> teeth{};
    std::array<Role, 6> roles{};
    int size = 0;
};

// The gear train of a match, and the places each gear of its sequence fills: two for an idler.
struct Mounted {
    Sequence sequence;
    lathe::GearTrain gears;
    std::array<std::array<int, 2>, 6> places{};
};

// The gear train `match` mounts.
Mounted mountedOf(const Match& match);

// The train of a match, its new gears the last of their tooth counts from the spindle side.
Train trainOf(const Match& match, Mounted mounted, const Query& query);

// Keeps of `matches` those whose error may be among the `limit` smallest: by their errors in
// doubles, which are off by a few units in the last place, so with a margin far wider than that.
void keepNearest(std::vector<Match>& matches, std::size_t limit, double lead);

} // namespace train_search
