#include "chart/pair_band.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// Far beyond the few units in the last place that a pass's rounding can move a ratio.
constexpr double kSlack = 1e-9;

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

PairBand::PairBand(const calc::PassInputs& inputs, const calc::GearList& entered,
                   const calc::PitchList& pitches) {
    m_prunes = positiveFinite(inputs.leadScrew) && positiveFinite(inputs.existingSpindle) &&
               std::isfinite(inputs.pitch) && std::isfinite(inputs.tolerance);
    for (int slot = 1; slot <= entered.lastGear; ++slot) {
        const double gear = entered.slot[static_cast<std::size_t>(slot)];
        m_prunes = m_prunes && positiveFinite(gear);
        m_gears.push_back(gear);
    }
    for (int i = 0; i < inputs.spindleCount; ++i)
        for (int j = 0; j <= pitches.lastPitch; ++j) {
            const double S = inputs.spindle[static_cast<std::size_t>(i)];
            const double P = pitches.slot[static_cast<std::size_t>(j)];
            const double scale = S * P * inputs.leadScrew / inputs.existingSpindle;
            m_prunes = m_prunes && positiveFinite(scale);
            const double low = (inputs.pitch - std::fabs(inputs.tolerance)) / scale;
            const double high = (inputs.pitch + std::fabs(inputs.tolerance)) / scale;
            m_bands.emplace_back(std::max(low, 0.0) * (1 - kSlack), high * (1 + kSlack));
        }
}

void PairBand::mark(Seconds& seconds, double low, double high) const {
    if (!(high >= calc::kFirstTrialTeeth) || !(low <= calc::kLastTrialTeeth))
        return;
    // Clamped as doubles first: an empty band's bound may be infinite.
    const int first = static_cast<int>(std::max<double>(calc::kFirstTrialTeeth, std::ceil(low)));
    const int last = static_cast<int>(std::min<double>(calc::kLastTrialTeeth, std::floor(high)));
    for (int teeth = first; teeth <= last; ++teeth)
        seconds.set(static_cast<std::size_t>(teeth));
}

PairBand::Seconds PairBand::secondsFor(int first) const {
    Seconds seconds;
    if (!m_prunes)
        return seconds.set();
    const double a = first;
    for (const auto& [low, high] : m_bands) {
        if (low <= 1 / a && 1 / a <= high)
            return seconds.set(); // b / (a b): the second gear cancels out
        // r = 1 / b (a as an idler), a / b^2, b / a^2, solved for b.
        mark(seconds, 1 / high, 1 / low);
        mark(seconds, std::sqrt(a / high), std::sqrt(a / low));
        mark(seconds, low * a * a, high * a * a);
        for (const double g : m_gears) {
            // r = a / (g b), b / (g a), g / (a b); g may be the lathe's own gear of fixed mode.
            mark(seconds, a / (g * high), a / (g * low));
            mark(seconds, low * g * a, high * g * a);
            mark(seconds, g / (a * high), g / (a * low));
        }
    }
    return seconds;
}

} // namespace chart
