#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lathe/gear_train.h"
#include "lathe/lathe_file.h"
#include "train_search/search_space.h"

namespace train_search {

// What a gear does in a train: A on the spindle side, a driver or a driven gear of a stud, an
// idler (both of its stud) or the lead-screw gear.
enum class Role : std::uint8_t { Spindle, Driver, Driven, Idler, LeadScrew };

// The gears of one half of a train in their order along it: the front half begins with A, the
// back half ends with the lead-screw gear.
struct HalfPattern {
    std::array<Role, 3> roles{};
    int size = 0;
};

// One half of a train: its gears' teeth and the ratio they contribute, num / den (drivers and A
// over driven and lead-screw gears; idlers cancel).
struct HalfTrain {
    double ratio = 0;
    std::int64_t num = 1;
    std::int64_t den = 1;
    std::array<int, 3> teeth{};
};

// Halves sorted by ratio, and their ratios alone beside them: a walk over the ratios of a long
// list reads a fifth of the memory.
struct HalfList {
    std::vector<HalfTrain> halves;
    std::vector<double> ratios;
};

// A shape as a front and a back half, met at the ratio the target asks for.
struct ShapeHalves {
    lathe::TrainShape shape;
    HalfPattern front;
    HalfPattern back;
};

// The shapes a banjo with `studs` intermediate studs takes.
std::span<const ShapeHalves> shapesFor(int studs);

// What a half may take its gears from: the change gears (with any new ones) and the space's
// spindle-side gears and fixed lead-screw gear.
struct GearSource {
    const SearchSpace* space = nullptr;
    std::vector<lathe::GearCount> gears; // ascending teeth
    std::vector<int> spindleGears;       // ascending

    // How many gears of `teeth` teeth the source holds.
    int count(int teeth) const;
    // Whether the gear in a place of `role` is one of `gears`.
    bool counted(Role role) const;
};

// The source of `space` with one more gear of each of `newGears`.
GearSource sourceOf(const SearchSpace& space, std::span<const int> newGears);

// Every half of `pattern` that `source` can fill, each tooth count at most as often as held,
// sorted by ratio. With `touching` (ascending) nonempty, only the halves that take a change gear of
// one of those tooth counts.
HalfList halvesOf(const HalfPattern& pattern, const GearSource& source,
                  std::span<const int> touching = {});

// Whether `half` takes a change gear of one of the tooth counts of `teeth`.
bool touches(const HalfPattern& pattern, const HalfTrain& half, const GearSource& source,
             std::span<const int> teeth);

} // namespace train_search
