/*
 * Finds where a placed gear train fouls its own shafts or its other gears. For each gear in train
 * order, clearanceOf picks the allowance and misfit for each shaft the gear must keep off, and
 * PlacedShafts::distance gives the centre distance that the tip radius plus allowance must not
 * exceed. Each later gear in the same plane on another shaft is then checked against it. Every
 * failing check is returned with its numbers, in the order it was met.
 */
#include "lathe/interferences.h"

#include <cmath>
#include <cstdlib>

namespace lathe {
namespace {

// The clearance around `shaft` of `count` shafts and the check that fails when a gear runs into it.
struct ShaftClearance {
    double radius;
    Misfit misfit;
};

// Shaft 0 is the stud and shaft count - 1 the lead screw; anything between is an intermediate
// stud. The stud test comes first, so with a count of 1 shaft 0 counts as the stud.
ShaftClearance clearanceOf(const Geometry& geometry, int shaft, int count) {
    if (shaft == 0)
        return {geometry.studClearance, Misfit::StudClash};
    if (shaft == count - 1)
        return {geometry.leadScrewClearance, Misfit::LeadScrewClash};
    return {geometry.intermediateStudClearance, Misfit::IntermediateStudClash};
}

} // namespace

// Neighbouring shafts are spaced by their arm, so shafts 2 and 1 give arms[1]; any other pair
// takes the straight-line distance between their placed centres.
double PlacedShafts::distance(int a, int b) const {
    if (std::abs(a - b) == 1)
        return arms[static_cast<std::size_t>(std::min(a, b))];
    const Position& p = centres[static_cast<std::size_t>(a)];
    const Position& q = centres[static_cast<std::size_t>(b)];
    return std::hypot(p.x - q.x, p.y - q.y);
}

std::vector<Interference> interferences(const Geometry& geometry,
                                        std::span<const MountedGear> gears,
                                        const PlacedShafts& shafts) {
    const double m = geometry.module;
    const int count = static_cast<int>(shafts.centres.size());
    const int leadScrew = count - 1;
    std::vector<Interference> found;
    const auto keepOff = [&](const MountedGear& gear, int shaft) {
        const ShaftClearance clearance = clearanceOf(geometry, shaft, count);
        const Interference checked{.misfit = clearance.misfit,
                                   .gear = gear.position,
                                   .tipRadius = tipRadius(m, gear.teeth),
                                   .stud = clearance.misfit == Misfit::IntermediateStudClash ? shaft
                                                                                             : 0,
                                   .allowance = clearance.radius,
                                   .distance = shafts.distance(gear.shaft, shaft)};
        // Written as "not (holds)", so that a NaN fails it.
        if (!(checked.tipRadius + checked.allowance <= checked.distance))
            found.push_back(checked);
    };
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const MountedGear& gear = gears[i];
        // A gear drives when the next gear in the train sits on another shaft, and is driven when
        // the previous one does; the first gear is never driven and the last never drives.
        const bool drives = i + 1 < gears.size() && gears[i + 1].shaft != gear.shaft;
        const bool driven = i > 0 && gears[i - 1].shaft != gear.shaft;
        if (gear.shaft == 0) {
            // With four shafts, so leadScrew is 3, a stud gear is checked against shaft 2 alone;
            // with two shafts the loop is empty.
            for (int shaft = 2; shaft < leadScrew; ++shaft)
                keepOff(gear, shaft); // A off the studs after the one it drives
        } else if (gear.shaft == leadScrew) {
            // With four shafts, a lead-screw gear is checked against shaft 1 alone; with two
            // shafts there is no intermediate stud to check.
            for (int shaft = 1; shaft + 1 < leadScrew; ++shaft)
                keepOff(gear, shaft); // the last gear off the studs before the one driving it
        } else {
            // On an intermediate stud: the driver off the shafts before it, the driven gear off
            // those after it; an idler is both.
            if (drives)
                for (int shaft = 0; shaft < gear.shaft; ++shaft)
                    keepOff(gear, shaft);
            if (driven)
                for (int shaft = gear.shaft + 1; shaft < count; ++shaft)
                    keepOff(gear, shaft);
        }
        // Starts at i + 2 because gears[i + 1] is either on the same shaft or the gear this one
        // drives. Gears on the stud and the lead screw are never compared with each other, nor are
        // gears in different planes.
        for (std::size_t j = i + 2; j < gears.size(); ++j) {
            const MountedGear& other = gears[j];
            const bool lathesOwn = (gear.shaft == 0 || gear.shaft == leadScrew) &&
                                   (other.shaft == 0 || other.shaft == leadScrew);
            if (other.shaft == gear.shaft || other.plane != gear.plane || lathesOwn)
                continue;
            const Interference checked{.misfit = Misfit::Clash,
                                       .gear = gear.position,
                                       .tipRadius = tipRadius(m, gear.teeth),
                                       .other = other.position,
                                       .allowance = tipRadius(m, other.teeth),
                                       .distance = shafts.distance(gear.shaft, other.shaft)};
            if (!(checked.tipRadius + checked.allowance <= checked.distance))
                found.push_back(checked);
        }
    }
    return found;
}

} // namespace lathe
