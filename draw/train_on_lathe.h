#pragma once

#include <string_view>

#include "chart/gears_on_hand.h"
#include "lathe/geometry.h"
#include "lathe/lathe_file.h"
#include "output/run_record.h"

namespace draw {

// A listed train on its lathe: what the drawing of it shows.
struct TrainOnLathe {
    std::string_view latheName; // UTF-8; may be empty
    lathe::LengthUnit unit = lathe::LengthUnit::Millimetre;
    lathe::Geometry geometry;
    int number = 1;                               // the train's place in the list, from 1
    const output::RecordedTrain* train = nullptr; // with its fit
    int fittingOrdinal = 0; // with --only-fitting, which of the fitting trains it is; else 0
    const chart::GearsOnHand* onHand = nullptr; // what the train needs beyond them is marked new
};

} // namespace draw
