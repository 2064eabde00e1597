#include "train_search/search_space.h"

#include <algorithm>

#include "calc/gear_lists.h"
#include "calc/number_text.h"
#include "train_search/exact_values.h"

namespace train_search {
namespace {

// The whole tooth count `text` holds; nothing when it is not a whole number of 1 to kMostTeeth.
std::optional<int> wholeTeeth(std::u16string_view text) {
    const std::optional<mpq_class> value = exactBoxValue(text);
    if (!value || value->get_den() != 1 || *value < 1 || *value > kMostTeeth)
        return std::nullopt;
    return static_cast<int>(value->get_num().get_si());
}

// The settings of Text2, up to the first box that is not a positive number, one per value.
std::vector<Setting> settingsOf(const lathe::Lathe& lathe, std::vector<calc::BoxId>& leftOut) {
    std::vector<Setting> settings;
    for (int box = 0; box < calc::kText2Count; ++box) {
        const std::u16string& text = lathe.boxes.text2[static_cast<std::size_t>(box)];
        if (!(calc::ParseNumber(text) > 0))
            break;
        const std::optional<mpq_class> value =
            exactSetting(box, text, lathe.givenSettings, lathe.unit);
        if (value && *value > 0)
            settings.push_back({box, *value});
        else
            leftOut.push_back(calc::Text2(box));
    }
    // Two boxes of one value are one setting: the lower box names it.
    std::ranges::sort(settings, [](const Setting& a, const Setting& b) {
        return a.value != b.value ? a.value < b.value : a.box < b.box;
    });
    // std::unique, not std::ranges::unique: clang 14 cannot use libstdc++ 12's subrange.
    settings.erase(
        std::unique(settings.begin(), settings.end(),
                    [](const Setting& a, const Setting& b) { return a.value == b.value; }),
        settings.end());
    return settings;
}

// The change gears: gears= with its counts, else one per box Text1(2..23) up to the first that is
// not a positive number.
std::vector<lathe::GearCount> gearsOf(const lathe::Lathe& lathe,
                                      std::vector<calc::BoxId>& leftOut) {
    std::vector<lathe::GearCount> gears;
    if (!lathe.gearCounts.empty()) {
        for (const lathe::GearCount& given : lathe.gearCounts)
            if (given.teeth >= 1 && given.teeth <= kMostTeeth && given.count > 0)
                gears.push_back(given);
    } else {
        for (int box = 2; box < calc::kGearBoxesRead; ++box) {
            const std::u16string& text = lathe.boxes.text1[static_cast<std::size_t>(box)];
            if (!(calc::ParseNumber(text) > 0))
                break;
            if (const std::optional<int> teeth = wholeTeeth(text))
                gears.push_back({*teeth, 1});
            else
                leftOut.push_back(calc::Text1(box));
        }
    }
    std::ranges::sort(gears, {}, &lathe::GearCount::teeth);
    // Boxes of one tooth count are that many gears.
    std::vector<lathe::GearCount> merged;
    for (const lathe::GearCount& gear : gears) {
        if (!merged.empty() && merged.back().teeth == gear.teeth)
            merged.back().count += gear.count;
        else
            merged.push_back(gear);
    }
    return merged;
}

// The spindle-side gears of Text5 up to the first empty box, distinct and ascending.
std::vector<int> spindleGearsOf(const lathe::Lathe& lathe, std::vector<calc::BoxId>& leftOut) {
    std::vector<int> spindles;
    for (int box = 0; box < calc::kText5Count; ++box) {
        const std::u16string& text = lathe.boxes.text5[static_cast<std::size_t>(box)];
        if (text.empty())
            break;
        if (const std::optional<int> teeth = wholeTeeth(text))
            spindles.push_back(*teeth);
        else
            leftOut.push_back(calc::Text5(box));
    }
    std::ranges::sort(spindles);
    spindles.erase(std::unique(spindles.begin(), spindles.end()), spindles.end());
    return spindles;
}

} // namespace

SearchSpace spaceOf(const lathe::Lathe& lathe, int studs) {
    SearchSpace space;
    space.studs = studs;
    space.settings = settingsOf(lathe, space.leftOut);
    space.gears = gearsOf(lathe, space.leftOut);
    space.spindleFromChangeGears = lathe.spindleFromChangeGears;
    if (lathe.spindleFromChangeGears) {
        for (const lathe::GearCount& gear : space.gears)
            space.spindleGears.push_back(gear.teeth);
    } else {
        space.spindleGears = spindleGearsOf(lathe, space.leftOut);
    }
    const std::optional<mpq_class> existingSpindle = exactBoxValue(lathe.boxes.text1[0]);
    const std::optional<mpq_class> existingLeadScrew = exactBoxValue(lathe.boxes.text1[1]);
    bool pairReadable = true;
    if (!existingSpindle || *existingSpindle <= 0) {
        space.leftOut.push_back(calc::Text1(0));
        pairReadable = false;
    }
    if (!existingLeadScrew || *existingLeadScrew <= 0) {
        space.leftOut.push_back(calc::Text1(1));
        pairReadable = false;
    }
    if (pairReadable)
        space.pairFactor = *existingLeadScrew / *existingSpindle;
    // In fixed mode the lathe's own gear is the lead-screw gear: it must be a whole gear too.
    if (pairReadable && lathe.boxes.check1 && !lathe.leadScrewOnly) {
        space.fixedLeadScrewGear = wholeTeeth(lathe.boxes.text1[1]);
        if (!space.fixedLeadScrewGear) {
            space.leftOut.push_back(calc::Text1(1));
            pairReadable = false;
        }
    }
    if (!pairReadable)
        space.settings.clear();
    return space;
}

int countOf(const SearchSpace& space, int teeth) {
    const auto found = std::ranges::lower_bound(space.gears, teeth, {}, &lathe::GearCount::teeth);
    return found != space.gears.end() && found->teeth == teeth ? found->count : 0;
}

} // namespace train_search
