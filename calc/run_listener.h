#pragma once

#include <string_view>

namespace calc {

// A train the run listed in the report, as numbers.
struct ListedTrain {
    std::u16string_view spindleText; // the Text5 box as typed; valid during the call only
    double spindle = 0;              // S
    double drivenGear = 0;           // G[m], driven by the spindle-side gear
    double driverGear = 0;           // G[k], riding with G[m]
    double leadScrewGear = 0;        // G[q], or the existing lead-screw-side gear in fixed mode
    bool fixed = false;
    bool idler = false;        // G[k] is G[m]'s own slot: one gear meshes with S and with G[q]
    double setting = 0;        // the pitch of the setting used
    double pitch = 0;          // the pitch the train cuts, rounded to four decimals
    double unroundedPitch = 0; // that pitch before rounding, to rank trains closer than 0.0001
    double error = 0;          // pitch minus the pitch to cut, rounded to four decimals
    int trialTeeth = 0;        // the new gear this train needs; 0 when it needs none
    int example = 0;           // the number of that new-gear example; 0 when none
};

// Whether the run that lists `train` is sure to end AllFound, with no message shown: a train that
// needs no new gear comes from the pass over the entered gears, which ends the run when it lists
// anything. The outcome of a run whose trains all need a new gear is known only at its end.
inline bool endsAllFound(const ListedTrain& train) {
    return train.trialTeeth == 0;
}

enum class RunOutcome {
    AllFound,      // the entered gears gave trains
    FiveExamples,  // five new-gear examples were listed
    TriedUpTo200,  // every trial gear up to 200 teeth was tried
    NoSpindleGear, // Text1(0) was empty: the message was shown
    Stopped,       // a yield stopped the run
};

// Follows a run as data, besides the report the run writes (for machine-readable output).
class RunListener {
public:
    virtual ~RunListener() = default;
    virtual void trainListed(const ListedTrain& train) = 0;
    virtual void runEnded(RunOutcome outcome) = 0;
};

} // namespace calc
