#pragma once

#include <span>
#include <vector>

#include "lathe/geometry.h"
#include "lathe/mounted_gears.h"

namespace lathe {

// The shafts of a placed train, from the stud (0) through the intermediate studs to the lead
// screw, and the arms between neighbours.
struct PlacedShafts {
    std::vector<Position> centres;
    std::span<const double> arms; // arms[i] between shafts i and i + 1

    // Between shafts `a` and `b`: the arm of neighbours, which is what their gears set, else as
    // placed.
    double distance(int a, int b) const;
};

// The clashes of `gears` (mountedGears) on `shafts`, as checkFit lists them (geometry.h): each
// failing check with its numbers, in the order the train drives the gears.
std::vector<Interference> interferences(const Geometry& geometry,
                                        std::span<const MountedGear> gears,
                                        const PlacedShafts& shafts);

} // namespace lathe
