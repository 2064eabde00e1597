#pragma once

#include <functional>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/ratio_band.h"
#include "calc/report.h"
#include "calc/run_listener.h"

namespace calc {

struct PassResult {
    int matchCount = 0;
    // Whether a train without the trial gear fitted (meaningful for whole passes).
    bool enteredGearsFit = false;
};

// One search pass: appends the report line of every fitting train to `report`, in the order of
// the walk over spindle-side gear, setting, then change gears k (ascending), m and q
// (descending), over the trains that `scope` says.
// `listed`, when given, receives each listed train as numbers, in report order.
PassResult SearchPass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                      PassScope scope, Report& report,
                      const std::function<void(const ListedTrain&)>& listed = {});

// Search passes one after the other, as a run makes them: the ratio band's sorted keys, which
// only the entered gears decide, are kept from pass to pass.
class SearchPasses {
public:
    // SearchPass, with the keys of the previous pass where they still hold.
    PassResult pass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                    PassScope scope, Report& report,
                    const std::function<void(const ListedTrain&)>& listed = {});

private:
    RatioBand m_band;
};

} // namespace calc
