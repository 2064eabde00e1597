/*
 * Moves gear trains between the run's listed form and GearTrain, and lays a train out as named
 * gears on shafts. teethOf flattens either kind of train into TrainTeeth, and gearTrainOf rounds a
 * listed train to whole teeth. mountedGears walks TrainTeeth from the spindle to the lead screw
 * and gives each gear a position letter, a shaft and a plane.
 */
#include "lathe/mounted_gears.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lathe {
namespace {

// A tooth count as a whole number; 0 for one that no int holds (not finite, or huge).
int wholeTeeth(double teeth) {
    // The negated comparison also catches NaN, for which every comparison is false: infinity, NaN
    // and 1e12 give 0, while 20.4 gives 20.
    if (!(std::abs(teeth) < std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(std::lround(teeth));
}

} // namespace

TrainTeeth teethOf(const GearTrain& train) {
    TrainTeeth teeth;
    teeth.first = train.spindleGear;
    // A train with no studs still counts one stud, left at zero teeth, and studs past the second
    // are dropped to fit the two-slot array.
    teeth.studCount = static_cast<int>(std::clamp<std::size_t>(train.studs.size(), 1, 2));
    for (std::size_t i = 0; i < train.studs.size() && i < teeth.studs.size(); ++i) {
        const StudGears& stud = train.studs[i];
        teeth.studs[i] = {static_cast<double>(stud.driven),
                          static_cast<double>(stud.idler ? stud.driven : stud.driver), stud.idler};
    }
    teeth.last = train.leadScrewGear;
    return teeth;
}

TrainTeeth teethOf(const calc::ListedTrain& train) {
    TrainTeeth teeth;
    teeth.first = train.spindle;
    teeth.studs[0] = {train.drivenGear, train.driverGear, train.idler};
    teeth.last = train.leadScrewGear;
    return teeth;
}

GearTrain gearTrainOf(const calc::ListedTrain& train) {
    // Rounded once so that an idler repeats the same whole count as its driver.
    const int driven = wholeTeeth(train.drivenGear);
    return {wholeTeeth(train.spindle),
            {{driven, train.idler ? driven : wholeTeeth(train.driverGear), train.idler}},
            wholeTeeth(train.leadScrewGear)};
}

std::string_view positionName(GearPosition position) {
    static constexpr std::string_view kNames[] = {"A", "B", "C", "D", "E", "F", "idler"};
    // Indexed by the enumerator's value, so the names must stay in GearPosition's order.
    return kNames[static_cast<int>(position)];
}

std::vector<MountedGear> mountedGears(const TrainTeeth& teeth) {
    std::vector<MountedGear> gears;
    int letter = 0; // A
    int plane = 0;
    // letter advances only for gears that are not idlers, and plane is captured by reference, so
    // each gear takes the plane current when it is added.
    const auto add = [&](double count, int shaft, bool idler) {
        gears.push_back({idler ? GearPosition::Idler : static_cast<GearPosition>(letter++), count,
                         shaft, plane});
    };
    add(teeth.first, 0, false);
    for (int i = 0; i < teeth.studCount; ++i) {
        const StudTeeth& stud = teeth.studs[static_cast<std::size_t>(i)];
        add(stud.driven, i + 1, stud.idler);
        if (stud.idler)
            continue;
        // A compound stud's driver sits in the other plane from its driven gear; an idler skips
        // this flip, so the next gear stays in the idler's plane.
        plane = 1 - plane;
        add(stud.driver, i + 1, false);
    }
    // A, idler: letter 1 is raised to 3, so the last gear is D. A, B, C: already 3, giving D. Two
    // compound studs A to E leave 5, giving F.
    letter = std::max(letter, static_cast<int>(GearPosition::D)); // A -> idler -> D
    add(teeth.last, teeth.studCount + 1, false);
    return gears;
}

} // namespace lathe
