#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "calc/form_state.h"
#include "calc/run_listener.h"
#include "lathe/lathe_file.h"

namespace chart {

// The change gears a lathe has, counted by tooth number: what a machinist can mount.
class GearsOnHand {
public:
    GearsOnHand() = default;

    // One gear for each change-gear box the run reads (Text1(2) to the end of the gear list);
    // where `counts` (a lathe file's gears=) names a tooth count in those boxes, its count instead.
    // With `spindleIsChangeGear` a train's spindle-side gear comes from these gears too.
    GearsOnHand(const calc::FormState& form, std::span<const lathe::GearCount> counts,
                bool spindleIsChangeGear);
    // The lathe's: its boxes, its gears= counts and whether its spindle gear is a change gear.
    explicit GearsOnHand(const lathe::Lathe& lathe);

    // How many gears of `teeth` teeth are on hand.
    int count(double teeth) const;
    // These gears and one more of `teeth` teeth.
    GearsOnHand withGear(double teeth) const;
    bool spindleIsChangeGear() const { return m_spindleIsChangeGear; }
    // Each tooth count on hand once, in the order of the boxes.
    const std::vector<double>& distinctTeeth() const { return m_distinct; }

private:
    std::map<double, int> m_counts;
    std::vector<double> m_distinct;
    bool m_spindleIsChangeGear = false;
};

// The tooth counts `train` takes from the change gears, ascending, one entry per gear: G[m];
// G[q] unless fixed mode puts the lathe's own gear there; G[k] unless it is G[m]'s own gear,
// an idler; S when the spindle-side gear is a change gear.
std::vector<double> neededGears(const calc::ListedTrain& train, bool spindleIsChangeGear);

// The tooth counts `train` needs beyond `onHand`, ascending, each as often as it is short; a
// new-gear example's trial gear is one more on hand. Empty when the train can be mounted.
std::vector<double> missingGears(const calc::ListedTrain& train, const GearsOnHand& onHand);

// The tooth counts to get for `train`, ascending, one entry per gear: those the lathe is short of
// (`missing`, as missingGears gives them) and a new-gear example's trial gear. What a row's notes
// ask for, which a gear to buy must give.
std::vector<double> gearsToGet(const calc::ListedTrain& train, std::span<const double> missing);

// The places of a train's gears, in the order the train drives them.
enum class GearPlace { Spindle, Driven, Driver, LeadScrew };

// Which places of `train` hold a new gear, to make (its trial gear) or to buy (missingGears),
// indexed by GearPlace. The gears on hand of a tooth count go to its first places; an idler G[k]
// is G[m]'s own gear and new with it; a gear the change gears do not give is never new.
std::array<bool, 4> newGearPlaces(const calc::ListedTrain& train, const GearsOnHand& onHand);

} // namespace chart
