#pragma once

#include <optional>
#include <vector>

#include "calc/form_state.h"

namespace chart {

// The settings the lathe's gearbox gives with its existing pair and no change gears.
class SettingsAsTheyStand {
public:
    explicit SettingsAsTheyStand(const calc::FormState& form);

    // The setting that cuts `lead` within `tolerance` as the lathe stands, the closest first
    // among several (the earliest box among equals); none when no setting does.
    std::optional<double> settingFor(double lead, double tolerance) const;

private:
    std::vector<double> m_settings;
};

} // namespace chart
