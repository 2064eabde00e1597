/*
 * Checks readGearList and readPitchList on StateForm values. A gear list runs over text1 boxes
 * until the first box that does not read as a positive number; lastGear is the index of the last
 * box read, or -1 if none is, and later slots stay 0. Both lists also stop at a fixed last box.
 */
#include <gtest/gtest.h>

#include "calc/gear_lists.h"
#include "calc/state_form.h"
#include "tests/support/row_name.h"

namespace calc {
namespace {

TEST(GearList, DesignValues) {
    StateForm form;
    GearList gears = readGearList(form);
    EXPECT_EQ(gears.lastGear, 14);
    EXPECT_EQ(gears.slot[0], 38);
    EXPECT_EQ(gears.slot[14], 38);
    EXPECT_EQ(gears.slot[15], 0);
    PitchList pitches = readPitchList(form);
    EXPECT_EQ(pitches.lastPitch, 4);
    EXPECT_EQ(pitches.slot[4], 8);
}

TEST(GearList, EndsBeforeTheFirstBoxThatIsNotPositive) {
    // Each stopper reads as zero, as a negative number or as no number, so box 3 ends the list
    // with lastGear 2 even though box 20 holds 50.
    const std::u16string stoppers[] = {u"0", u"", u"-5", u"abc", u"-0", u"1e-400"};
    for (const std::u16string& stopper : stoppers) {
        SCOPED_TRACE(test::rowName(stopper));
        FormState state;
        state.text1[3] = stopper;
        state.text1[20] = u"50";
        StateForm form(state);
        EXPECT_EQ(readGearList(form).lastGear, 2);
    }
    FormState letters;
    letters.text1[0] = u"abc";
    EXPECT_EQ(readGearList(StateForm(letters)).lastGear, -1);
}

TEST(GearList, ReadsAtMostBoxes0To23AndPitchBoxes0To8) {
    FormState state;
    for (auto& text : state.text1)
        text = u"40";
    for (auto& text : state.text2)
        text = u"2.5";
    StateForm form(state);
    GearList gears = readGearList(form);
    EXPECT_EQ(gears.lastGear, 23);
    EXPECT_EQ(gears.slot[24], 0);
    EXPECT_EQ(readPitchList(form).lastPitch, 8);
}

} // namespace
} // namespace calc
