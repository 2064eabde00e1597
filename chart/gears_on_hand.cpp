#include "chart/gears_on_hand.h"

#include <algorithm>

#include "calc/gear_lists.h"
#include "calc/state_form.h"

namespace chart {

GearsOnHand::GearsOnHand(const calc::FormState& form, std::span<const lathe::GearCount> counts,
                         bool spindleIsChangeGear)
    : m_spindleIsChangeGear(spindleIsChangeGear) {
    const calc::GearList gears = calc::readGearList(calc::StateForm(form));
    for (int slot = 2; slot <= gears.lastGear; ++slot) {
        const double teeth = gears.slot[static_cast<std::size_t>(slot)];
        if (m_counts[teeth]++ == 0)
            m_distinct.push_back(teeth);
    }
    for (const lathe::GearCount& given : counts)
        if (const auto found = m_counts.find(given.teeth); found != m_counts.end())
            found->second = given.count;
}

int GearsOnHand::count(double teeth) const {
    const auto found = m_counts.find(teeth);
    return found == m_counts.end() ? 0 : found->second;
}

GearsOnHand GearsOnHand::withGear(double teeth) const {
    GearsOnHand more = *this;
    if (more.m_counts[teeth]++ == 0)
        more.m_distinct.push_back(teeth);
    return more;
}

std::vector<double> neededGears(const calc::ListedTrain& train, bool spindleIsChangeGear) {
    std::vector<double> needed{train.drivenGear};
    if (!train.fixed)
        needed.push_back(train.leadScrewGear);
    if (!train.idler)
        needed.push_back(train.driverGear);
    if (spindleIsChangeGear)
        needed.push_back(train.spindle);
    std::ranges::sort(needed);
    return needed;
}

std::vector<double> missingGears(const calc::ListedTrain& train, const GearsOnHand& onHand) {
    const std::vector<double> needed = neededGears(train, onHand.spindleIsChangeGear());
    std::vector<double> missing;
    for (auto run = needed.begin(); run != needed.end();) {
        const auto end = std::find_if(run, needed.end(), [&](double t) { return t != *run; });
        const int have = onHand.count(*run) + (*run == train.trialTeeth ? 1 : 0);
        const std::ptrdiff_t shortBy = (end - run) - have;
        if (shortBy > 0)
            missing.insert(missing.end(), static_cast<std::size_t>(shortBy), *run);
        run = end;
    }
    return missing;
}

} // namespace chart
