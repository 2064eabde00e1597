/*
 * Builds the chart's view of a searched train. It copies the gears, fills the listed numbers from
 * the spindle, the first stud and the lead-screw gear, and derives the pitch and error to four
 * decimals. It then records which gears are new, both in mounted order and as a sorted tooth list.
 */
#include "chart/chart_train.h"

#include <algorithm>
#include <string>

#include "calc/number_text.h"
#include "train_search/exact_values.h"

namespace chart {
ChartTrain chartTrain(const train_search::Train& found, double lead, bool fixed) {
    using train_search::Place;
    ChartTrain train;
    const lathe::GearTrain& gears = found.gears;
    train.gears = gears;
    train.spindleText = std::to_string(gears.spindleGear);
    train.typedSpindleText.assign(train.spindleText.begin(), train.spindleText.end());
    calc::ListedTrain& numbers = train.numbers;
    numbers.spindle = gears.spindleGear;
    // The listed numbers take only the first stud's gears. A second stud appears only in `gears`
    // and in the new-gear lists.
    numbers.drivenGear = gears.studs.front().driven;
    numbers.driverGear = gears.studs.front().driver;
    numbers.idler = gears.studs.front().idler;
    numbers.leadScrewGear = gears.leadScrewGear;
    numbers.fixed = fixed;
    numbers.setting = train_search::nearestDouble(found.setting.value);
    numbers.unroundedPitch = train_search::nearestDouble(found.lead);
    // To four decimals as a normal run gives a pitch and its error.
    numbers.pitch = calc::RoundTo4(numbers.unroundedPitch);
    // The error is taken from the already rounded pitch and rounded again. A pitch of 1.00004 for
    // lead 1 rounds to 1.0000 and gives error 0.
    numbers.error = calc::RoundTo4(numbers.pitch - lead);
    train.exact = found.exact;
    train.error = found.error;
    // The gears in the order they are mounted; an idler is one gear, in its stud's driven place.
    const auto add = [&](Place place, int teeth) {
        // found.isNew is indexed by Place, so each add call must pass the place that matches the
        // teeth it records.
        const bool isNew = found.isNew[static_cast<std::size_t>(place)];
        train.newInMountedOrder.push_back(isNew);
        if (isNew)
            train.newGears.push_back(teeth);
    };
    add(Place::A, gears.spindleGear);
    for (std::size_t stud = 0; stud < gears.studs.size(); ++stud) {
        const lathe::StudGears& on = gears.studs[stud];
        add(stud == 0 ? Place::Stud1Driven : Place::Stud2Driven, on.driven);
        // A stud with an idler contributes one gear, its driven one; its driver is not recorded.
        if (!on.idler)
            add(stud == 0 ? Place::Stud1Driver : Place::Stud2Driver, on.driver);
    }
    add(Place::LeadScrew, gears.leadScrewGear);
    // Only the tooth list is sorted, so trialTeeth is the smallest new gear, or 0 when none is
    // new. newInMountedOrder keeps the mounting order.
    std::ranges::sort(train.newGears);
    numbers.trialTeeth = train.newGears.empty() ? 0 : train.newGears.front();
    return train;
}

} // namespace chart
