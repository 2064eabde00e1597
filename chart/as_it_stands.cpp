/*
 * Reads the lathe's existing settings from the pitch slots of a form, then finds the setting
 * nearest a lead within a tolerance.
 */
#include "chart/as_it_stands.h"

#include <cmath>

#include "calc/gear_lists.h"
#include "calc/state_form.h"

namespace chart {

SettingsAsTheyStand::SettingsAsTheyStand(const calc::FormState& form) {
    const calc::PitchList pitches = calc::readPitchList(calc::StateForm(form));
    for (int j = 0; j <= pitches.lastPitch; ++j)
        m_settings.push_back(pitches.slot[static_cast<std::size_t>(j)]);
}

std::optional<double> SettingsAsTheyStand::settingFor(double lead, double tolerance) const {
    std::optional<double> best;
    // Strict < keeps the earlier setting when two are equally close.
    for (const double setting : m_settings)
        if (std::fabs(setting - lead) <= tolerance &&
            (!best || std::fabs(setting - lead) < std::fabs(*best - lead)))
            best = setting;
    return best;
}

} // namespace chart
