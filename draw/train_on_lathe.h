#pragma once

#include <vector>

#include "chart/chart.h"
#include "chart/row_notes.h"
#include "lathe/gear_train.h"
#include "lathe/geometry.h"
#include "lathe/lathe_file.h"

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

// A train of a row of `chart`, `number` in the row's list, on `lathe`, whose geometry gave its
// fit: its new gears as the chart's notes say them. `fittingOrdinal` as TrainOnLathe's.
inline TrainOnLathe chartTrainOnLathe(const lathe::Lathe& lathe, const chart::Chart& chart,
                                      int number, const chart::ChartTrain& train,
                                      int fittingOrdinal = 0) {
    return {.lathe = &lathe,
            .number = number,
            .fittingOrdinal = fittingOrdinal,
            .train = train.gears,
            .fixed = train.numbers.fixed,
            .fit = *train.fit,
            .setting = train.numbers.setting,
            .pitch = train.numbers.pitch,
            .unroundedPitch = train.numbers.unroundedPitch,
            .newGears = train.newInMountedOrder,
            .toGet = chart::gearNotes(train, chart)};
}

} // namespace draw
