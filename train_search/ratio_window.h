#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "train_search/search_space.h"

namespace train_search {

// Products of a ratio's terms and a bound's, which overflow 64 bits.
__extension__ typedef __int128 Wide;

// One end of the ratios a setting may take, num / den compared with it exactly: in 128 bits
// where it fits, as GMP rationals where not.
class RatioBound {
public:
    explicit RatioBound(const mpq_class& value)
        : m_value(value), m_small(value.get_num().fits_slong_p() && value.get_den().fits_slong_p()),
          m_num(m_small ? value.get_num().get_si() : 0),
          m_den(m_small ? value.get_den().get_si() : 1) {}

    // The sign of num / den - the bound (den > 0).
    int compare(std::int64_t num, std::int64_t den) const {
        if (m_small) {
            const Wide left = static_cast<Wide>(num) * m_den;
            const Wide right = static_cast<Wide>(den) * m_num;
            return left < right ? -1 : left > right ? 1 : 0;
        }
        return cmp(mpq_class(mpz_class(num), mpz_class(den)), m_value);
    }

    double approximate() const { return m_value.get_d(); }

private:
    mpq_class m_value;
    bool m_small;
    long m_num;
    long m_den;
};

// The ratios of the gears after the setting and the existing pair that cut within the tolerance
// on one setting.
struct Window {
    const Setting* setting;
    mpq_class scale; // setting · pair factor
    double scaleApprox;
    std::optional<RatioBound> low;
    RatioBound high;
    double lowApprox;
    double highApprox;

    // Whether num / den (den > 0) lies in the window, exactly.
    bool holds(std::int64_t num, std::int64_t den) const {
        return (!low || low->compare(num, den) >= 0) && high.compare(num, den) <= 0;
    }
};

// Ratios as doubles are off by a few units in the last place; the window in doubles is this much
// wider, and the exact test decides.
constexpr double kSlack = 1e-9;

// The windows of every setting of `space` for a lead within `tolerance` of `lead`.
std::vector<Window> windowsOf(const SearchSpace& space, const mpq_class& lead,
                              const mpq_class& tolerance);

} // namespace train_search
