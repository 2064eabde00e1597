#include "chart/chart_train.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "train_search/exact_values.h"

namespace chart {
namespace {

using train_search::Place;

// `value` to four decimals, as a normal run gives a pitch and its error; a nought is never -0.
double toFourDecimals(double value) {
    return std::round(value * 10000) / 10000 + 0.0;
}

} // namespace

ChartTrain chartTrain(const train_search::Train& found, double lead, bool fixed) {
    ChartTrain train;
    const lathe::GearTrain& gears = found.gears;
    train.gears = gears;
    train.spindleText = std::to_string(gears.spindleGear);
    train.typedSpindleText.assign(train.spindleText.begin(), train.spindleText.end());
    calc::ListedTrain& numbers = train.numbers;
    numbers.spindle = gears.spindleGear;
    numbers.drivenGear = gears.studs.front().driven;
    numbers.driverGear = gears.studs.front().driver;
    numbers.idler = gears.studs.front().idler;
    numbers.leadScrewGear = gears.leadScrewGear;
    numbers.fixed = fixed;
    numbers.setting = train_search::nearestDouble(found.setting.value);
    numbers.unroundedPitch = train_search::nearestDouble(found.lead);
    numbers.pitch = toFourDecimals(numbers.unroundedPitch);
    numbers.error = toFourDecimals(numbers.pitch - lead);
    train.exact = found.exact;
    train.error = found.error;
    // The gears in the order they are mounted; an idler is one gear, in its stud's driven place.
    const auto add = [&](Place place, int teeth) {
        const bool isNew = found.isNew[static_cast<std::size_t>(place)];
        train.newInMountedOrder.push_back(isNew);
        if (isNew)
            train.newGears.push_back(teeth);
    };
    add(Place::A, gears.spindleGear);
    for (std::size_t stud = 0; stud < gears.studs.size(); ++stud) {
        const lathe::StudGears& on = gears.studs[stud];
        add(stud == 0 ? Place::Stud1Driven : Place::Stud2Driven, on.driven);
        if (!on.idler)
            add(stud == 0 ? Place::Stud1Driver : Place::Stud2Driver, on.driver);
    }
    add(Place::LeadScrew, gears.leadScrewGear);
    std::ranges::sort(train.newGears);
    numbers.trialTeeth = train.newGears.empty() ? 0 : train.newGears.front();
    return train;
}

} // namespace chart
