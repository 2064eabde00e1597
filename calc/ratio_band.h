#pragma once

#include <array>
#include <span>
#include <vector>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/train.h"

namespace calc {

// A train's pitch is S * P * L / F0 times its ratio G[k] / (G[m] * G[q]), up to rounding. Where
// every value is well scaled, only the trains whose ratio lies in the band that the tolerance
// allows (widened far beyond any rounding) can fit; the others need no exact evaluation, and a
// band beside all ratios rules out the whole setting at once.
//
// The band is found by binary search in sorted keys. A ratio is a key from the entered gears
// times a factor: for a train without the trial gear the key is 1 / (G[m] * G[q]), shared by
// every k, and the factor G[k]; for a train with the trial gear t the key holds the other gears
// and the factor is a power of t (t, 1, 1 / t or 1 / t^2). The keys depend on the entered gears
// only, so a run sorts them once and they stay sorted while the trial gear changes. A key times
// its factor differs from the ratio the pass computes by a few units in the last place, far
// inside the band's widening; every candidate is then evaluated exactly.
class RatioBand {
public:
    // Sets the band up for a pass over `gears` with `scope` and `inputs`. The sorted keys of the
    // previous pass are kept when the entered gears and the mode are the same.
    void prepare(const GearList& gears, PassScope scope, const PassInputs& inputs);

    // The trains of the pass that may fit with spindle-side gear S and setting P, in walk order;
    // valid until the next call.
    std::span<const Train> candidates(double S, double P);

private:
    struct Keyed {
        double key;
        Train train; // k is 0 where the factor's gear fills it in
    };
    // The trains in `keyed` with their ratios key * factor; `k` > 0 is the slot of the factor's
    // gear, which the trains take as their k.
    struct Factor {
        const std::vector<Keyed>* keyed;
        double factor;
        double inverse; // 1 / factor: a key band costs two products instead of two divisions
        int k;
    };

    static std::size_t firstAtLeast(const std::vector<Keyed>& keyed, double key);
    bool sameKeys(const GearList& entered, int trialSlot, bool fixed) const;
    void sortKeys(const GearList& gears, const GearList& entered, int trialSlot, bool fixed);
    const std::vector<Train>& walk();

    // The pass.
    int m_last = -1;
    bool m_fixed = false;
    int m_onlySlot = -1;
    bool m_walkReady = false;
    std::vector<Train> m_walk; // every train of the pass, built only where no band helps
    bool m_usable = false;     // whether the values allow a band at all
    double m_leadScrew = 0;
    double m_existingSpindle = 0;
    double m_pitch = 0;
    double m_tolerance = 0;
    std::vector<Factor> m_factors;
    double m_lowest = 0;  // below every ratio of the pass, with room for rounding
    double m_highest = 0; // above every ratio of the pass, with room for rounding
    std::vector<Train> m_candidates;

    // The sorted keys and what they were sorted for.
    bool m_haveKeys = false;
    GearList m_keyedGears; // the entered gears, without the trial gear
    int m_keyedTrialSlot = -1;
    bool m_keyedFixed = false;
    std::vector<Keyed> m_pairs; // G[m], G[q] from the entered gears; the factor is G[k]
    // The trains with the trial gear, by the power 1, 0, -1 or -2 of t in their ratio.
    std::array<std::vector<Keyed>, 4> m_trial;
};

} // namespace calc
