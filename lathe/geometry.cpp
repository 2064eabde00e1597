#include "lathe/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "lathe/interferences.h"
#include "lathe/stud_placement.h"

namespace lathe {
namespace {

// The stud distance the arms are set to: within the range, the middle of the part they span
// (from `shortest`, what the longest arm leaves over the others, to `longest`, all of them),
// else the end nearer to what they span.
double chooseStudDistance(const LengthRange& range, double shortest, double longest) {
    const double from = std::max(range.low, shortest);
    const double to = std::min(range.high, longest);
    if (from <= to)
        return (from + to) / 2;
    return longest < range.low ? range.low : range.high;
}

// The checks of clashes in the order they are reported.
constexpr std::array kClashes{Misfit::StudClash, Misfit::LeadScrewClash,
                              Misfit::IntermediateStudClash, Misfit::Clash};

bool within(double length, const std::optional<LengthRange>& range) {
    return !range || (length >= range->low && length <= range->high);
}

} // namespace

std::string_view misfitName(Misfit misfit) {
    switch (misfit) {
    case Misfit::TooShort:
        return "too_short";
    case Misfit::TooLong:
        return "too_long";
    case Misfit::Slot:
        return "slot";
    case Misfit::SecondStudSlot:
        return "second_stud_slot";
    case Misfit::StudClash:
        return "stud_clash";
    case Misfit::LeadScrewClash:
        return "lead_screw_clash";
    case Misfit::IntermediateStudClash:
        return "intermediate_stud_clash";
    case Misfit::Clash:
        break;
    }
    return "clash";
}

Fit checkFit(const Geometry& geometry, const TrainTeeth& teeth) {
    Fit fit;
    const double m = geometry.module;
    const std::vector<MountedGear> gears = mountedGears(teeth);
    std::array<double, 3> armStore{};
    std::size_t armCount = 0;
    for (std::size_t i = 0; i + 1 < gears.size(); ++i) {
        if (gears[i].shaft != gears[i + 1].shaft)
            armStore[armCount++] =
                m * (gears[i].teeth + gears[i + 1].teeth) / 2 + geometry.backlash;
    }
    const std::span<const double> arms(armStore.data(), armCount);
    fit.c1 = arms[0];
    fit.c2 = arms[1];
    fit.c3 = armCount > 2 ? arms[2] : 0;
    // What the arms span: up to all of them in a line, down to what the longest leaves over the
    // others (|c1 - c2| for one stud).
    double longest = 0;
    std::size_t longestArm = 0;
    for (std::size_t i = 0; i < arms.size(); ++i) {
        longest += arms[i];
        if (arms[i] > arms[longestArm])
            longestArm = i;
    }
    double shortest = arms[longestArm];
    for (std::size_t i = 0; i < arms.size(); ++i) {
        if (i != longestArm)
            shortest -= arms[i];
    }
    // Every check is written as "not (holds)", so that a NaN fails it.
    if (!(longest >= geometry.studDistance.low))
        fit.misfits.push_back(Misfit::TooShort);
    if (!(shortest <= geometry.studDistance.high))
        fit.misfits.push_back(Misfit::TooLong);
    if (geometry.slot && !(arms.back() >= geometry.slot->low && arms.back() <= geometry.slot->high))
        fit.misfits.push_back(Misfit::Slot);
    fit.studDistance = chooseStudDistance(geometry.studDistance, shortest, longest);
    StudPlacement placement = placeStuds(geometry, fit.studDistance, arms);
    fit.banjoAngle = placement.banjoAngle;
    fit.studs = std::move(placement.studs);
    if (armCount > 2) {
        const Position& second = fit.studs.front();
        if (!within(std::hypot(second.x, second.y), geometry.secondStudSlot))
            fit.misfits.push_back(Misfit::SecondStudSlot);
    }
    PlacedShafts shafts{{{0, fit.studDistance}}, arms};
    shafts.centres.insert(shafts.centres.end(), fit.studs.begin(), fit.studs.end());
    shafts.centres.push_back({0, 0});
    fit.interferences = interferences(geometry, gears, shafts);
    for (const Misfit clash : kClashes) {
        if (std::ranges::find(fit.interferences, clash, &Interference::misfit) !=
            fit.interferences.end())
            fit.misfits.push_back(clash);
    }
    return fit;
}

Fit checkFit(const Geometry& geometry, const GearTrain& train) {
    return checkFit(geometry, teethOf(train));
}

} // namespace lathe
