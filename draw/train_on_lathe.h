#pragma once

#include <array>
#include <vector>

#include "chart/gears_on_hand.h"
#include "chart/row_notes.h"
#include "lathe/gear_train.h"
#include "lathe/geometry.h"
#include "lathe/lathe_file.h"
#include "output/run_record.h"

namespace draw {

// A train on its lathe: what the drawing of it shows.
struct TrainOnLathe {
    const lathe::Lathe* lathe = nullptr; // with its geometry
    int number = 1;                      // the train's place in its list, from 1
    int fittingOrdinal = 0; // with --only-fitting, which of the fitting trains it is; else 0
    lathe::GearTrain train; // as mounted; in fixed mode its last gear is the lathe's own
    bool fixed = false;
    lathe::Fit fit;            // of `train` on the lathe's geometry
    double setting = 0;        // the pitch of the setting used
    double pitch = 0;          // the pitch the train cuts, as its list rounds it
    double unroundedPitch = 0; // that pitch before rounding
    // Which gears are new, to make or to buy, in the order lathe::mountedGears gives them; none
    // when empty.
    std::vector<bool> newGears;
    std::vector<chart::RowNote> toGet; // the gears to make or buy, as the chart's notes say them
};

// A train the run listed, `number` in its list, on `lathe`, whose geometry gave its fit: its gears
// beyond those on hand new, in the chart's words.
inline TrainOnLathe listedTrainOnLathe(const lathe::Lathe& lathe, int number,
                                       const output::RecordedTrain& listed, int fittingOrdinal) {
    const calc::ListedTrain& n = listed.numbers;
    const chart::GearsOnHand onHand(lathe);
    const std::array<bool, 4> isNew = chart::newGearPlaces(n, onHand); // S, G[m], G[k], G[q]
    std::vector<bool> newGears{isNew[0], isNew[1], isNew[2], isNew[3]};
    if (n.idler)
        newGears.erase(newGears.begin() + 2); // one gear, G[m] = G[k]
    return {.lathe = &lathe,
            .number = number,
            .fittingOrdinal = fittingOrdinal,
            .train = lathe::gearTrainOf(n),
            .fixed = n.fixed,
            .fit = *listed.fit,
            .setting = n.setting,
            .pitch = n.pitch,
            .unroundedPitch = n.unroundedPitch,
            .newGears = std::move(newGears),
            .toGet = chart::gearNotes(n, chart::missingGears(n, onHand), onHand)};
}

// A train of a row of `chart`, `number` in the row's list, on `lathe`, whose geometry gave its
// fit: its new gears as the chart's notes say them.
inline TrainOnLathe chartTrainOnLathe(const lathe::Lathe& lathe, const chart::Chart& chart,
                                      int number, const chart::ChartTrain& train) {
    const std::vector<double> toGet(train.newGears.begin(), train.newGears.end());
    const auto held = [&chart](double teeth) {
        return chart::heldOf(chart, static_cast<int>(teeth));
    };
    return {.lathe = &lathe,
            .number = number,
            .train = train.gears,
            .fixed = train.numbers.fixed,
            .fit = *train.fit,
            .setting = train.numbers.setting,
            .pitch = train.numbers.pitch,
            .unroundedPitch = train.numbers.unroundedPitch,
            .newGears = train.newInMountedOrder,
            .toGet = chart::gearNotes(toGet, held)};
}

} // namespace draw
