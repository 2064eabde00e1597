/*
 * Collects the settings a lathe file gave as plate text, such as TPI, so a chart can show that
 * text in place of the number. plateSettings reads the pitch list from the lathe's boxes and keeps
 * each given setting whose box is still listed and unchanged. plateText then looks one up by its
 * numeric setting.
 */
#include "lathe/plate_settings.h"

#include <algorithm>

#include "calc/gear_lists.h"
#include "calc/state_form.h"

namespace lathe {

std::vector<PlateSetting> plateSettings(const Lathe& lathe) {
    const calc::PitchList pitches = calc::readPitchList(calc::StateForm(lathe.boxes));
    std::vector<PlateSetting> settings;
    for (const GivenSetting& given : lathe.givenSettings) {
        const auto box = static_cast<std::size_t>(given.box);
        // The bound check runs first, so text2 is indexed only for a box within the list; a box
        // edited since the file was read no longer matches and loses its plate text.
        if (given.box <= pitches.lastPitch && lathe.boxes.text2[box] == given.boxText)
            settings.push_back({pitches.slot[box], plateText(given.pitch)});
    }
    return settings;
}

std::optional<std::string_view> plateText(const std::vector<PlateSetting>& settings,
                                          double setting) {
    // Matches the setting by exact equality; the first match wins.
    const auto given = std::ranges::find(settings, setting, &PlateSetting::setting);
    if (given == settings.end())
        return std::nullopt;
    return given->text;
}

} // namespace lathe
