#include "calc/gear_lists.h"

#include "calc/number_text.h"
#include "calc/trial_gear.h"

namespace calc {
namespace {

// Reads boxes 0 to `count` - 1 of one control array; the list ends before the first box whose
// number is not positive, whatever the boxes after it hold.
template <typename List>
List readList(const Form& form, BoxId (*box)(int), int count, int List::*last) {
    List list;
    for (int i = 0; i < count; ++i) {
        double value = ParseNumber(form.text(box(i)));
        if (!(value > 0))
            break;
        list.slot[static_cast<std::size_t>(i)] = value;
        list.*last = i;
    }
    return list;
}

} // namespace

GearList withTrialGear(GearList entered, int teeth) {
    entered.lastGear = trialSlot(entered);
    entered.slot[static_cast<std::size_t>(entered.lastGear)] = teeth;
    return entered;
}

GearList readGearList(const Form& form) {
    return readList(form, Text1, kGearBoxesRead, &GearList::lastGear);
}

PitchList readPitchList(const Form& form) {
    return readList(form, Text2, kPitchSlots, &PitchList::lastPitch);
}

} // namespace calc
