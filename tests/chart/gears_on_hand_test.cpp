/*
 * Tests the gear bookkeeping of chart trains. neededGears lists the tooth counts a listed train
 * uses. GearsOnHand counts what the form's Text1 boxes and the lathe file's gears= entries hold.
 * missingGears and newGearPlaces compare the two, and newGearPlaces marks which of S, G[m], G[k]
 * and G[q] need a gear to make or buy. Every case shares one form, so only the train, the gears=
 * counts and whether the spindle gear is a change gear vary.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "chart/gears_on_hand.h"

namespace chart {
namespace {

// Change gears 127, 60, 40, 40 behind the existing pair 40:40.
calc::FormState fourGears() {
    calc::FormState form;
    // Clearing every box first leaves Text1(6) empty, which the second test relies on to show that
    // reading stops there.
    form.text1 = {};
    form.text1[0] = u"40";
    form.text1[1] = u"40";
    form.text1[2] = u"127";
    form.text1[3] = u"60";
    form.text1[4] = u"40";
    form.text1[5] = u"40";
    return form;
}

calc::ListedTrain train(double s, double m, double k, double q, bool idler = false) {
    calc::ListedTrain t;
    t.spindle = s;
    t.drivenGear = m;
    t.driverGear = k;
    t.leadScrewGear = q;
    t.idler = idler;
    return t;
}

// needed and missing are compared as whole lists in ascending order, so a gear used twice appears
// twice, as in {60, 127, 127}.
struct NeededCase {
    const char* name;
    calc::ListedTrain train;
    std::vector<lathe::GearCount> counts; // the lathe file's gears=
    bool spindleIsChangeGear;
    std::vector<double> needed;
    std::vector<double> missing;
    std::array<bool, 4> isNew; // S, G[m], G[k], G[q]: to make or to buy
};

constexpr std::array<bool, 4> kNoneNew{};

TEST(GearsOnHand, WhatATrainNeedsLacksAndMarksNew) {
    calc::ListedTrain fixed = train(38, 127, 60, 40);
    fixed.fixed = true;
    // This G[q] of 84 is held nowhere, yet in fixed mode it is left out of needed, missing and the
    // new marks alike.
    calc::ListedTrain fixedUnheld = train(38, 127, 60, 84);
    fixedUnheld.fixed = true;
    // One 66 serving as both G[m] and G[k] on an idler counts once in needed, yet both places are
    // marked new.
    calc::ListedTrain newIdler = train(38, 66, 66, 60, true);
    newIdler.trialTeeth = 66;
    calc::ListedTrain newTwice = train(38, 66, 60, 66);
    newTwice.trialTeeth = 66;
    calc::ListedTrain newOnce = train(38, 66, 60, 127);
    newOnce.trialTeeth = 66;
    // Worked example for three of a count held twice: train 40, 40, 40 needs three 40s and the
    // form holds two (count(40) is 2 below), so one 40 is missing and only the last place, G[q],
    // is marked new. Likewise gears= of {127, 2} lets a train use 127 twice with nothing missing.
    const NeededCase cases[] = {
        {"a gear used twice, the last place new",
         train(38, 127, 60, 127),
         {},
         false,
         {60, 127, 127},
         {127},
         {false, false, false, true}},
        {"one gear as G[m] and G[k], an idler",
         train(38, 127, 127, 60, true),
         {},
         false,
         {60, 127},
         {},
         kNoneNew},
        {"fixed mode: G[q] is the lathe's own", fixed, {}, false, {60, 127}, {}, kNoneNew},
        {"fixed mode: the lathe's own G[q] is never new",
         fixedUnheld,
         {},
         false,
         {60, 127},
         {},
         kNoneNew},
        {"two boxes of one count", train(38, 40, 60, 40), {}, false, {40, 40, 60}, {}, kNoneNew},
        {"three of a count held twice",
         train(38, 40, 40, 40),
         {},
         false,
         {40, 40, 40},
         {40},
         {false, false, false, true}},
        {"gears= gives a count of 2",
         train(38, 127, 60, 127),
         {{127, 2}},
         false,
         {60, 127, 127},
         {},
         kNoneNew},
        {"gears= for a count no box holds",
         train(38, 127, 60, 127),
         {{100, 2}},
         false,
         {60, 127, 127},
         {127},
         {false, false, false, true}},
        {"a new gear used twice",
         newTwice,
         {},
         false,
         {60, 66, 66},
         {66},
         {false, true, false, true}},
        {"a new gear used once",
         newOnce,
         {},
         false,
         {60, 66, 127},
         {},
         {false, true, false, false}},
        {"a new gear as the idler", newIdler, {}, false, {60, 66}, {}, {false, true, true, false}},
        {"S counted from the change gears",
         train(40, 127, 60, 40),
         {},
         true,
         {40, 40, 60, 127},
         {},
         kNoneNew},
        {"S counted, one too many",
         train(60, 127, 60, 40),
         {},
         true,
         {40, 60, 60, 127},
         {60},
         {false, false, true, false}},
        {"S not counted, though not on hand",
         train(38, 127, 60, 40),
         {},
         false,
         {40, 60, 127},
         {},
         kNoneNew},
    };
    for (const NeededCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GearsOnHand onHand(fourGears(), c.counts, c.spindleIsChangeGear);
        // neededGears takes only the spindle flag, so the needed list does not depend on the form
        // or on gears=.
        EXPECT_EQ(neededGears(c.train, c.spindleIsChangeGear), c.needed);
        EXPECT_EQ(missingGears(c.train, onHand), c.missing);
        EXPECT_EQ(newGearPlaces(c.train, onHand), c.isNew);
    }
}

TEST(GearsOnHand, CountsTheBoxesTheRunReads) {
    calc::FormState form = fourGears();
    form.text1[7] = u"90"; // after the empty Text1(6): the run never reads it
    const GearsOnHand onHand(form, {}, false);
    EXPECT_EQ(onHand.count(40), 2);
    EXPECT_EQ(onHand.count(127), 1);
    EXPECT_EQ(onHand.count(90), 0);
    EXPECT_FALSE(onHand.spindleIsChangeGear());
}

} // namespace
} // namespace chart
