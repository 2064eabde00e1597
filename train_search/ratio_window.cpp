/*
 * Builds one window per setting, in the settings' order: the target band lead ± tolerance divided
 * by scale = setting · pairFactor. With lead 1/8, tolerance 1/100, setting 2 and pair factor 1/2,
 * scale is 1 and ratios from 23/200 to 27/200 pass.
 */
#include "train_search/ratio_window.h"

namespace train_search {

std::vector<Window> windowsOf(const SearchSpace& space, const mpq_class& lead,
                              const mpq_class& tolerance) {
    std::vector<Window> windows;
    mpq_class margin = tolerance;
    margin.canonicalize();
    const mpq_class lowest = lead - margin;
    const mpq_class highest = lead + margin;
    for (const Setting& setting : space.settings) {
        const mpq_class scale = setting.value * space.pairFactor;
        const RatioBound high(highest / scale);
        std::optional<RatioBound> low;
        // A band that reaches zero or below gets no lower bound, so lowApprox falls to 0 and only
        // the high end limits the ratio.
        if (lowest > 0)
            low.emplace(lowest / scale);
        const double lowApprox = low ? low->approximate() * (1 - kSlack) : 0;
        windows.push_back({&setting, scale, scale.get_d(), low, high, lowApprox,
                           high.approximate() * (1 + kSlack)});
    }
    return windows;
}

} // namespace train_search
