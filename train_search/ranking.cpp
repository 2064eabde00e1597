/*
 * Ranks a train's shape, counts its new gears and orders trains: rankedBefore compares a tuple key
 * first, then the studs pairwise from the spindle side, then the stud count, the lead-screw gear
 * and last the setting's value, so each step only runs when every earlier one ties.
 */
#include "train_search/train.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace train_search {
int gearRank(lathe::TrainShape shape) {
    switch (shape) {
    case lathe::TrainShape::Simple:
        return 0;
    case lathe::TrainShape::Compound:
        return 1;
    case lathe::TrainShape::IdlerThenCompound:
    case lathe::TrainShape::CompoundThenIdler:
        return 2;
    case lathe::TrainShape::DoubleCompound:
        break;
    }
    // DoubleCompound breaks out to here, as does any value the switch does not list.
    return 3;
}

namespace {

// The teeth from the spindle side; an idler before a keyed pair of the same teeth.
auto studKey(const lathe::StudGears& stud) {
    return std::tuple(stud.driven, stud.driver, !stud.idler);
}

} // namespace

int Train::newGearCount() const {
    int count = 0;
    for (std::size_t place = 0; place < kPlaceCount; ++place) {
        // An idler fills both places of its stud and is one gear: count its driven place only.
        const bool idlerDriver = (place == static_cast<std::size_t>(Place::Stud1Driver) &&
                                  !gears.studs.empty() && gears.studs[0].idler) ||
                                 (place == static_cast<std::size_t>(Place::Stud2Driver) &&
                                  gears.studs.size() > 1 && gears.studs[1].idler);
        count += isNew[place] && !idlerDriver ? 1 : 0;
    }
    return count;
}

bool rankedBefore(const Train& a, const Train& b) {
    const auto key = [](const Train& t) {
        return std::tuple(t.newGearCount(), !t.exact, std::fabs(t.error),
                          gearRank(lathe::shapeOf(t.gears)), t.gears.spindleGear);
    };
    // Tuples compare left to right, and fabs makes errors of +0.01 and -0.01 tie, so the shape
    // rank decides between them.
    if (const auto ka = key(a), kb = key(b); ka != kb)
        return ka < kb;
    const std::size_t studs = std::min(a.gears.studs.size(), b.gears.studs.size());
    for (std::size_t i = 0; i < studs; ++i)
        if (studKey(a.gears.studs[i]) != studKey(b.gears.studs[i]))
            return studKey(a.gears.studs[i]) < studKey(b.gears.studs[i]);
    // When every shared stud ties, the train with fewer studs comes first.
    if (a.gears.studs.size() != b.gears.studs.size())
        return a.gears.studs.size() < b.gears.studs.size();
    if (a.gears.leadScrewGear != b.gears.leadScrewGear)
        return a.gears.leadScrewGear < b.gears.leadScrewGear;
    // Settings hold one per distinct value, so this last step separates trains that tie on
    // everything else.
    return a.setting.value < b.setting.value;
}

} // namespace train_search
