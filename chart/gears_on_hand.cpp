/*
 * Counts the change gears a lathe has by tooth number and works out which of a train's gears it
 * still lacks. neededGears takes the train's change-gear places, and missingGears compares each
 * run of equal tooth counts with the counts on hand. gearsToGet adds the trial gear, and
 * newGearPlaces spreads that list over the four gear places. The trial gear counts as on hand in
 * missingGears but as a gear to get in gearsToGet.
 */
#include "chart/gears_on_hand.h"

#include <algorithm>

#include "calc/gear_lists.h"
#include "calc/state_form.h"

namespace chart {

GearsOnHand::GearsOnHand(const calc::FormState& form, std::span<const lathe::GearCount> counts,
                         bool spindleIsChangeGear)
    : m_spindleIsChangeGear(spindleIsChangeGear) {
    const calc::GearList gears = calc::readGearList(calc::StateForm(form));
    // Slots 0 and 1, the existing spindle and lead-screw boxes, are not counted as change gears.
    for (int slot = 2; slot <= gears.lastGear; ++slot) {
        const double teeth = gears.slot[static_cast<std::size_t>(slot)];
        // Each box adds one gear; the first box with a tooth count also fixes that count's place
        // in m_distinct.
        if (m_counts[teeth]++ == 0)
            m_distinct.push_back(teeth);
    }
    // A gears= count replaces the box tally only for tooth counts the boxes hold; other entries
    // are ignored. A count of 0 still leaves the tooth count in distinctTeeth.
    for (const lathe::GearCount& given : counts)
        if (const auto found = m_counts.find(given.teeth); found != m_counts.end())
            found->second = given.count;
}

GearsOnHand::GearsOnHand(const lathe::Lathe& lathe)
    : GearsOnHand(lathe.boxes, lathe.gearCounts, lathe.spindleFromChangeGears) {}

int GearsOnHand::count(double teeth) const {
    const auto found = m_counts.find(teeth);
    return found == m_counts.end() ? 0 : found->second;
}

namespace {

// A gear of a train, and whether the train takes it from the change gears.
struct PlacedGear {
    double teeth;
    bool changeGear;
};

// The train's gears indexed by GearPlace.
std::array<PlacedGear, 4> placedGears(const calc::ListedTrain& train, bool spindleIsChangeGear) {
    // The entries follow the GearPlace order. With an idler the driver is the driven gear's own,
    // and in fixed mode the lead-screw gear is the lathe's own, so neither comes from the change
    // gears.
    return {{{train.spindle, spindleIsChangeGear},
             {train.drivenGear, true},
             {train.driverGear, !train.idler},
             {train.leadScrewGear, !train.fixed}}};
}

} // namespace

GearsOnHand GearsOnHand::withGear(double teeth) const {
    // The copy changes; the original counts stay as they are.
    GearsOnHand more = *this;
    if (more.m_counts[teeth]++ == 0)
        more.m_distinct.push_back(teeth);
    return more;
}

std::vector<double> neededGears(const calc::ListedTrain& train, bool spindleIsChangeGear) {
    std::vector<double> needed;
    for (const PlacedGear& gear : placedGears(train, spindleIsChangeGear))
        if (gear.changeGear)
            needed.push_back(gear.teeth);
    std::ranges::sort(needed);
    return needed;
}

std::vector<double> missingGears(const calc::ListedTrain& train, const GearsOnHand& onHand) {
    const std::vector<double> needed = neededGears(train, onHand.spindleIsChangeGear());
    std::vector<double> missing;
    for (auto run = needed.begin(); run != needed.end();) {
        // `needed` is sorted, so each run of equal tooth counts is contiguous.
        const auto end = std::find_if(run, needed.end(), [&](double t) { return t != *run; });
        // Example: needed {40, 40, 57} with one 40 on hand and trial gear 57. The 40s are one
        // short; 57 has 0 + 1, so missing is {40}.
        const int have = onHand.count(*run) + (*run == train.trialTeeth ? 1 : 0);
        const std::ptrdiff_t shortBy = (end - run) - have;
        if (shortBy > 0)
            missing.insert(missing.end(), static_cast<std::size_t>(shortBy), *run);
        run = end;
    }
    return missing;
}

std::vector<double> gearsToGet(const calc::ListedTrain& train, std::span<const double> missing) {
    std::vector<double> toGet(missing.begin(), missing.end());
    // A trialTeeth of 0 means no trial gear.
    if (train.trialTeeth != 0)
        toGet.push_back(train.trialTeeth);
    std::ranges::sort(toGet);
    return toGet;
}

std::array<bool, 4> newGearPlaces(const calc::ListedTrain& train, const GearsOnHand& onHand) {
    std::vector<double> toGet = gearsToGet(train, missingGears(train, onHand));
    const std::array<PlacedGear, 4> gears = placedGears(train, onHand.spindleIsChangeGear());
    std::array<bool, 4> isNew{};
    // Backwards, so that the gears to get take the last places of their tooth count.
    for (std::size_t place = gears.size(); place-- > 0;) {
        const auto found = std::ranges::find(toGet, gears[place].teeth);
        if (gears[place].changeGear && found != toGet.end()) {
            isNew[place] = true;
            toGet.erase(found);
        }
    }
    // An idler's driver place is not a change gear, so the loop left it false; it takes the driven
    // gear's mark instead.
    if (train.idler)
        isNew[static_cast<std::size_t>(GearPlace::Driver)] =
            isNew[static_cast<std::size_t>(GearPlace::Driven)];
    return isNew;
}

} // namespace chart
