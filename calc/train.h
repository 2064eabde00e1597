#pragma once

#include <vector>

namespace calc {

// A train as the walk meets it: S drives G[m], G[k] rides with G[m] and drives G[q]
// (q is 1, the existing lead-screw-side gear, in fixed mode).
struct Train {
    int k;
    int m;
    int q;
    bool uses(int slot) const { return k == slot || m == slot || q == slot; }
};

// Which trains a pass walks.
struct PassScope {
    int trialSlot = -1; // the slot of the trial gear; -1 when the pass has none
    // Walk only the trains that use the trial gear; the caller knows the others give nothing.
    bool onlyTrialTrains = false;
};

// The trains of one spindle-side gear and setting over gear slots 2 to `last`, in walk order
// (k ascending, m and q descending); with `onlySlot` >= 0 only those that use the gear in that
// slot.
std::vector<Train> walkTrains(int last, bool fixed, int onlySlot);

} // namespace calc
