#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lathe/lathe_file.h"

namespace lathe {

// A setting that the lathe file gave in TPI or in the other unit, and its text as the plate gives
// it ("14 TPI"), which a chart or a drawing shows in place of the number.
struct PlateSetting {
    double setting = 0; // as the calculation reads its box
    std::string text;
};

// The settings of `lathe` given so, each while its box still holds the given pitch's text.
std::vector<PlateSetting> plateSettings(const Lathe& lathe);

// The text of `setting` among `settings`; none when the file gave it as a number in its unit.
std::optional<std::string_view> plateText(const std::vector<PlateSetting>& settings,
                                          double setting);
// The text would outlive the settings it points into.
std::optional<std::string_view> plateText(std::vector<PlateSetting>&& settings,
                                          double setting) = delete;

} // namespace lathe
