#pragma once

#include <bitset>
#include <utility>
#include <vector>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/trial_gear.h"

namespace chart {

// The ratio band of calc's search (calc/ratio_band.h) for two new gears at once. A train with
// both new gears a and b has the ratio G[k] / (G[m] * G[q]) in one of a few shapes (a / (g b),
// g / (a b), a / b^2, 1 / b, ...) with g an entered gear, and it fits only if that ratio lies in
// the band its spindle-side gear and setting allow. For a first gear a, each shape and band give
// an interval of second gears b; a pair outside all of them needs no pass. The band is widened
// far beyond any rounding, and the shapes cover more trains than a pass walks: it only prunes.
class PairBand {
public:
    PairBand(const calc::PassInputs& inputs, const calc::GearList& entered,
             const calc::PitchList& pitches);

    using Seconds = std::bitset<calc::kLastTrialTeeth + 1>;
    // The second gears, indexed by teeth, that may give a fitting train with `first`.
    Seconds secondsFor(int first) const;

private:
    void mark(Seconds& seconds, double low, double high) const;

    bool m_prunes = false;                          // whether the values allow a band at all
    std::vector<std::pair<double, double>> m_bands; // ratio bands, one per spindle gear and setting
    std::vector<double> m_gears;                    // the entered gears a train may add
};

} // namespace chart
