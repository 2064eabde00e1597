#include "ratio_band.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Values in this range keep every intermediate of a train far from overflow and subnormals, so
// the rounding error of a computed pitch is a few units in the last place.
bool wellScaled(double value) {
    return value >= 1e-30 && value <= 1e30;
}

} // namespace

RatioBand::RatioBand(const std::vector<Train>& trains, const GearList& gears,
                     const PassInputs& inputs)
    : m_trains(trains), m_ratio(trains.size()), m_leadScrew(inputs.leadScrew),
      m_existingSpindle(inputs.existingSpindle), m_pitch(inputs.pitch),
      m_tolerance(inputs.tolerance) {
    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    m_usable = wellScaled(m_leadScrew) && wellScaled(m_existingSpindle) && std::isfinite(m_pitch) &&
               std::isfinite(m_tolerance);
    for (std::size_t t = 0; t < trains.size(); ++t) {
        const Train& train = trains[t];
        m_usable = m_usable && wellScaled(gear(train.k)) && wellScaled(gear(train.m)) &&
                   wellScaled(gear(train.q));
        m_ratio[t] = gear(train.k) / (gear(train.m) * gear(train.q));
    }
    if (!trains.empty()) {
        const auto bounds = std::minmax_element(m_ratio.begin(), m_ratio.end());
        m_lowest = *bounds.first;
        m_highest = *bounds.second;
    }
    m_candidates.reserve(trains.size());
}

std::span<const Train> RatioBand::candidates(double S, double P) {
    if (m_usable && wellScaled(S) && wellScaled(P)) {
        const double T = m_pitch;
        const double tol = m_tolerance;
        const double margin = 1e-12 * (std::fabs(T) + std::fabs(tol));
        const double scale = S * P * m_leadScrew / m_existingSpindle;
        double low = (T - tol - margin) / scale;
        double high = (T + tol + margin) / scale;
        low -= std::fabs(low) * 1e-12;
        high += std::fabs(high) * 1e-12;
        if (high < m_lowest || low > m_highest)
            return {};
        if (low > m_lowest || high < m_highest) {
            m_candidates.clear();
            for (std::size_t t = 0; t < m_trains.size(); ++t)
                if (m_ratio[t] >= low && m_ratio[t] <= high)
                    m_candidates.push_back(m_trains[t]);
            return m_candidates;
        }
    }
    // No band (or a band that only a NaN escapes, when the tolerance is huge): every train.
    return m_trains;
}

} // namespace calc
