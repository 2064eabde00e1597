#include "calc/ratio_band.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

// Values in this range keep every intermediate of a train far from overflow and subnormals, so
// the rounding error of a computed pitch is a few units in the last place.
bool wellScaled(double value) {
    return value >= 1e-30 && value <= 1e30;
}

// Room for the rounding of a key times its factor against the ratio computed as the pass does,
// a few units in the last place.
constexpr double kKeySlack = 1e-12;
// Room for the lowest and highest ratio of a pass, taken from the keys.
constexpr double kRangeSlack = 1e-9;

bool inWalkOrder(const Train& a, const Train& b) {
    if (a.k != b.k)
        return a.k < b.k;
    if (a.m != b.m)
        return a.m > b.m;
    return a.q > b.q;
}

} // namespace

// The first entry of `keyed` whose key is not below `key` (lower bound without branches on the
// keys, which no predictor guesses).
std::size_t RatioBand::firstAtLeast(const std::vector<Keyed>& keyed, double key) {
    std::size_t first = 0;
    std::size_t count = keyed.size();
    while (count > 1) {
        const std::size_t half = count / 2;
        first = keyed[first + half - 1].key < key ? first + half : first;
        count -= half;
    }
    return count == 1 && keyed[first].key < key ? first + 1 : first;
}

void RatioBand::prepare(const GearList& gears, PassScope scope, const PassInputs& inputs) {
    m_last = gears.lastGear;
    m_fixed = inputs.fixed;
    m_onlySlot = scope.onlyTrialTrains ? scope.trialSlot : -1;
    m_walkReady = false;
    m_leadScrew = inputs.leadScrew;
    m_existingSpindle = inputs.existingSpindle;
    m_pitch = inputs.pitch;
    m_tolerance = inputs.tolerance;
    m_factors.clear();

    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    const int trialSlot = scope.trialSlot;
    const bool withTrial = trialSlot >= 2 && trialSlot <= m_last;
    // A trial gear outside the walked slots has no keys: such a pass takes every train.
    m_usable = (trialSlot < 0 || withTrial) && wellScaled(m_leadScrew) &&
               wellScaled(m_existingSpindle) && std::isfinite(m_tolerance) &&
               (!m_fixed || m_last < 2 || wellScaled(gear(1)));
    for (int slot = 2; slot <= m_last; ++slot)
        m_usable = m_usable && wellScaled(gear(slot));
    if (!m_usable)
        return;

    GearList entered = gears;
    if (withTrial)
        entered.slot[static_cast<std::size_t>(trialSlot)] = 0;
    if (!sameKeys(entered, trialSlot, m_fixed))
        sortKeys(gears, entered, trialSlot, m_fixed);

    if (m_onlySlot < 0)
        for (int k = 2; k <= m_last; ++k)
            if (k != trialSlot)
                m_factors.push_back({&m_pairs, gear(k), 1 / gear(k), k});
    if (withTrial) {
        const double t = gear(trialSlot);
        const double powers[] = {t, 1, 1 / t, 1 / (t * t)};
        for (std::size_t p = 0; p < std::size(powers); ++p)
            m_factors.push_back({&m_trial[p], powers[p], 1 / powers[p], 0});
    }
    m_lowest = std::numeric_limits<double>::infinity();
    m_highest = -std::numeric_limits<double>::infinity();
    for (const Factor& factor : m_factors) {
        if (factor.keyed->empty())
            continue;
        m_lowest = std::min(m_lowest, factor.keyed->front().key * factor.factor);
        m_highest = std::max(m_highest, factor.keyed->back().key * factor.factor);
    }
    m_lowest -= std::fabs(m_lowest) * kRangeSlack;
    m_highest += std::fabs(m_highest) * kRangeSlack;
}

std::span<const Train> RatioBand::candidates(double S, double P) {
    if (!m_usable || !wellScaled(S) || !wellScaled(P))
        return walk();
    // Every pitch is finite here, so none comes within a finite tolerance of an infinite pitch
    // to cut (a box of nines overflows to one).
    if (!std::isfinite(m_pitch))
        return {};
    const double T = m_pitch;
    const double tol = m_tolerance;
    const double margin = 1e-12 * (std::fabs(T) + std::fabs(tol));
    const double scale = S * P * m_leadScrew / m_existingSpindle;
    double low = (T - tol - margin) / scale;
    double high = (T + tol + margin) / scale;
    low -= std::fabs(low) * 1e-12;
    high += std::fabs(high) * 1e-12;
    if (std::isnan(low) || std::isnan(high))
        return walk();
    if (high < m_lowest || low > m_highest)
        return {};
    if (low <= m_lowest && high >= m_highest)
        return walk();

    m_candidates.clear();
    for (const Factor& factor : m_factors) {
        double keyLow = low * factor.inverse;
        double keyHigh = high * factor.inverse;
        keyLow -= std::fabs(keyLow) * kKeySlack;
        keyHigh += std::fabs(keyHigh) * kKeySlack;
        const std::vector<Keyed>& keyed = *factor.keyed;
        if (keyed.empty() || keyHigh < keyed.front().key || keyLow > keyed.back().key)
            continue;
        for (std::size_t at = firstAtLeast(keyed, keyLow); at < keyed.size(); ++at) {
            if (!(keyed[at].key <= keyHigh))
                break;
            Train train = keyed[at].train;
            if (factor.k > 0)
                train.k = factor.k;
            m_candidates.push_back(train);
        }
    }
    std::sort(m_candidates.begin(), m_candidates.end(), inWalkOrder);
    return m_candidates;
}

bool RatioBand::sameKeys(const GearList& entered, int trialSlot, bool fixed) const {
    return m_haveKeys && m_keyedTrialSlot == trialSlot && m_keyedFixed == fixed &&
           m_keyedGears.lastGear == entered.lastGear && m_keyedGears.slot == entered.slot;
}

void RatioBand::sortKeys(const GearList& gears, const GearList& entered, int trialSlot,
                         bool fixed) {
    m_haveKeys = true;
    m_keyedGears = entered;
    m_keyedTrialSlot = trialSlot;
    m_keyedFixed = fixed;
    const int last = gears.lastGear;
    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    auto byKey = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };

    m_pairs.clear();
    for (int m = last; m >= 2; --m) {
        if (m == trialSlot)
            continue;
        if (fixed) {
            m_pairs.push_back({1 / (gear(m) * gear(1)), {0, m, 1}});
            continue;
        }
        for (int q = last; q >= m; --q)
            if (q != trialSlot)
                m_pairs.push_back({1 / (gear(m) * gear(q)), {0, m, q}});
    }
    std::sort(m_pairs.begin(), m_pairs.end(), byKey);

    for (std::vector<Keyed>& keyed : m_trial)
        keyed.clear();
    if (trialSlot < 2 || trialSlot > last)
        return;
    // The trial gear t stands in G[k] / (G[m] * G[q]) as a power of t times the other gears.
    auto enteredGear = [&](int slot) { return slot == trialSlot ? 1.0 : gear(slot); };
    for (const Train& train : walkTrains(last, fixed, trialSlot)) {
        const int power = (train.k == trialSlot) - (train.m == trialSlot) - (train.q == trialSlot);
        const double key = enteredGear(train.k) / (enteredGear(train.m) * enteredGear(train.q));
        m_trial[static_cast<std::size_t>(1 - power)].push_back({key, train});
    }
    for (std::vector<Keyed>& keyed : m_trial)
        std::sort(keyed.begin(), keyed.end(), byKey);
}

const std::vector<Train>& RatioBand::walk() {
    if (!m_walkReady) {
        m_walk = walkTrains(m_last, m_fixed, m_onlySlot);
        m_walkReady = true;
    }
    return m_walk;
}

} // namespace calc
