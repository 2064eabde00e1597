#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "calc/form_state.h"
#include "calc/run_listener.h"
#include "lathe/lathe_file.h"

namespace chart {

// The pitch a listed train cuts as an exact rational, from the box texts taken as the decimal
// fractions they are: S·P·G[k]·L / (G[m]·G[q]·F0).
class ExactTrains {
public:
    // Reads the boxes a run reads; they stay as they are during the run, but for the trial gear.
    // A settings box that still holds the text of its entry in `givenSettings` has that pitch's
    // exact value in `unit` (1/19 in for 19 TPI), not the decimal its text reads as.
    ExactTrains(const calc::FormState& form, const std::vector<lathe::GivenSetting>& givenSettings,
                lathe::LengthUnit unit);

    // Nothing when a value of the train has no exact reading (not finite, underflowed), or when
    // boxes of different exact values give the same double, so the train's box is unknown.
    std::optional<mpq_class> pitch(const calc::ListedTrain& train) const;
    // The exact pitch of the setting whose box reads as `value`, as pitch() takes it.
    std::optional<mpq_class> setting(double value) const;

private:
    struct Reading {
        double value;
        std::optional<mpq_class> exact;
    };
    // The exact value of the boxes read as `value`, `extra` one more of them.
    static std::optional<mpq_class> find(const std::vector<Reading>& readings, double value,
                                         const Reading* extra = nullptr);

    std::vector<Reading> m_gears; // the gear list a run reads, the existing pair included
    std::vector<Reading> m_settings;
    std::vector<std::pair<std::u16string, std::optional<mpq_class>>> m_spindles;
    std::optional<mpq_class> m_leadScrew;
    std::optional<mpq_class> m_existingSpindle;
};

} // namespace chart
