#pragma once

#include "gear_lists.h"
#include "search_pass.h"
#include "train.h"

#include <span>
#include <vector>

namespace calc {

// A train's pitch is S * P * L / F0 times its ratio G[k] / (G[m] * G[q]), up to rounding. Where
// every value is well scaled, only the trains whose ratio lies in the band that the tolerance
// allows (widened far beyond any rounding) can fit; the others need no exact evaluation, and a
// band beside all ratios rules out the whole setting at once.
class RatioBand {
public:
    // `trains` are the pass's trains in walk order; they must outlive the band.
    RatioBand(const std::vector<Train>& trains, const GearList& gears, const PassInputs& inputs);

    // The trains that may fit with spindle-side gear S and setting P, in walk order; valid until
    // the next call.
    std::span<const Train> candidates(double S, double P);

private:
    const std::vector<Train>& m_trains;
    std::vector<double> m_ratio; // of each train
    double m_lowest = 0;
    double m_highest = 0;
    bool m_usable = false; // whether the values allow a band at all
    double m_leadScrew;
    double m_existingSpindle;
    double m_pitch;
    double m_tolerance;
    std::vector<Train> m_candidates;
};

} // namespace calc
