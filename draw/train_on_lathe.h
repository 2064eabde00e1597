#pragma once

#include "lathe/lathe_file.h"
#include "output/run_record.h"

namespace draw {

// A listed train on its lathe: what the drawing of it shows.
struct TrainOnLathe {
    // With its geometry. What the train needs beyond the lathe's gears on hand is marked new.
    const lathe::Lathe* lathe = nullptr;
    int number = 1;                               // the train's place in the list, from 1
    const output::RecordedTrain* train = nullptr; // with its fit
    int fittingOrdinal = 0; // with --only-fitting, which of the fitting trains it is; else 0
};

} // namespace draw
