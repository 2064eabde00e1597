#pragma once

#include <cstdint>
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

    // The second gears no smaller than `first` that may give a fitting train with it, ascending.
    const std::vector<std::uint8_t>& secondsFor(int first) const;

private:
    std::vector<std::vector<std::uint8_t>> m_seconds; // by first gear, from calc::kFirstTrialTeeth
};

} // namespace chart
