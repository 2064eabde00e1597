#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lathe/geometry.h"

namespace {

using lathe::Misfit;

double degrees(double cosine) {
    return std::acos(cosine) * 180 / std::numbers::pi;
}

// Module 2, D = 100, no slot, no clearances, no backlash. The base train S 20, G[m] 40, G[k] 30,
// G[q] 50 gives c1 = 2 * 60 / 2 = 60 and c2 = 2 * 80 / 2 = 80: a 3-4-5 triangle with D, so the
// banjo stands at acos(0.8) from the line to the stud. Tips: G[k] 2 * 32 / 2 = 32 from the
// intermediate stud, G[m] 2 * 42 / 2 = 42.
lathe::Geometry baseGeometry() {
    lathe::Geometry geometry;
    geometry.module = 2;
    geometry.studDistance = {100, 100};
    return geometry;
}

const lathe::GearTrain kBaseTrain{20, {{40, 30}}, 50};

struct Case {
    const char* name;
    void (*change)(lathe::Geometry&);
    std::vector<Misfit> misfits;
    double studDistance;
    double cosine; // of the banjo angle
};

TEST(Geometry, HandComputedCases) {
    const Case cases[] = {
        {"D 100: 3-4-5 triangle", [](lathe::Geometry&) {}, {}, 100, 0.8},
        {"D 141: past c1 + c2",
         [](lathe::Geometry& g) {
             g.studDistance = {141, 141};
         },
         {Misfit::TooShort},
         141,
         1},
        {"D 140: c1 + c2 exactly, arms in line",
         [](lathe::Geometry& g) {
             g.studDistance = {140, 140};
         },
         {},
         140,
         1},
        {"D 19: below c2 - c1",
         [](lathe::Geometry& g) {
             g.studDistance = {19, 19};
         },
         {Misfit::TooLong},
         19,
         1},
        {"D 20: c2 - c1 exactly, arms folded",
         [](lathe::Geometry& g) {
             g.studDistance = {20, 20};
         },
         {},
         20,
         1},
        {"D 150..160: range beyond reach",
         [](lathe::Geometry& g) {
             g.studDistance = {150, 160};
         },
         {Misfit::TooShort},
         150,
         1},
        {"D 5..19: range too close",
         [](lathe::Geometry& g) {
             g.studDistance = {5, 19};
         },
         {Misfit::TooLong},
         19,
         1},
        // The train spans 100..140 of the range; the middle of that is 120.
        {"D 100..200: stud set to 120",
         [](lathe::Geometry& g) {
             g.studDistance = {100, 200};
         },
         {},
         120,
         (120.0 * 120 + 80 * 80 - 60 * 60) / (2 * 120 * 80)},
        {"slot 81..120: c2 80 below it",
         [](lathe::Geometry& g) {
             g.slot = {{81, 120}};
         },
         {Misfit::Slot},
         100,
         0.8},
        {"slot 40..79.5: c2 80 above it",
         [](lathe::Geometry& g) {
             g.slot = {{40, 79.5}};
         },
         {Misfit::Slot},
         100,
         0.8},
        {"slot 80..120: c2 at its low end",
         [](lathe::Geometry& g) {
             g.slot = {{80, 120}};
         },
         {},
         100,
         0.8},
        {"slot 40..80: c2 at its high end",
         [](lathe::Geometry& g) {
             g.slot = {{40, 80}};
         },
         {},
         100,
         0.8},
        {"stud clearance 28.5: 32 + 28.5 > c1 60",
         [](lathe::Geometry& g) { g.studClearance = 28.5; },
         {Misfit::StudClash},
         100,
         0.8},
        {"stud clearance 28: 32 + 28 = c1 60",
         [](lathe::Geometry& g) { g.studClearance = 28; },
         {},
         100,
         0.8},
        {"lead-screw clearance 38.5: 42 + 38.5 > c2 80",
         [](lathe::Geometry& g) { g.leadScrewClearance = 38.5; },
         {Misfit::LeadScrewClash},
         100,
         0.8},
        {"lead-screw clearance 38: 42 + 38 = c2 80",
         [](lathe::Geometry& g) { g.leadScrewClearance = 38; },
         {},
         100,
         0.8},
        // c1 60.5 and c2 80.5 span exactly 141, which the bare train cannot reach.
        {"backlash 0.5 at D 141",
         [](lathe::Geometry& g) {
             g.backlash = 0.5;
             g.studDistance = {141, 141};
         },
         {},
         141,
         1},
        {"every check failing at once",
         [](lathe::Geometry& g) {
             g.studDistance = {141, 141};
             g.slot = {{0, 10}};
             g.studClearance = 100;
             g.leadScrewClearance = 100;
         },
         {Misfit::TooShort, Misfit::Slot, Misfit::StudClash, Misfit::LeadScrewClash},
         141,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lathe::Geometry geometry = baseGeometry();
        c.change(geometry);
        const lathe::Fit fit = lathe::checkFit(geometry, kBaseTrain);
        EXPECT_EQ(fit.misfits, c.misfits);
        EXPECT_EQ(fit.fits(), c.misfits.empty());
        EXPECT_EQ(fit.c1, 60 + geometry.backlash);
        EXPECT_EQ(fit.c2, 80 + geometry.backlash);
        EXPECT_EQ(fit.studDistance, c.studDistance);
        EXPECT_NEAR(fit.banjoAngle, degrees(c.cosine), 1e-12);
    }
}

// In fixed mode the runner lists the lathe's own lead-screw-side gear as G[q]: with module 1.5,
// S 38, G[m] 38, G[k] 56 and the existing 84, c1 = 1.5 * 76 / 2 = 57 and c2 = 1.5 * 140 / 2 = 105.
TEST(Geometry, FixedModeUsesTheExistingLeadScrewGear) {
    calc::ListedTrain train;
    train.spindle = 38;
    train.drivenGear = 38;
    train.driverGear = 56;
    train.leadScrewGear = 84;
    train.fixed = true;
    lathe::Geometry geometry;
    geometry.module = 1.5;
    geometry.studDistance = {48, 162};
    geometry.studClearance = 57 - 1.5 * 58 / 2; // 13.5: G[k]'s tips just clear the stud
    const lathe::Fit fit = lathe::checkFit(geometry, lathe::teethOf(train));
    EXPECT_EQ(fit.c1, 57);
    EXPECT_EQ(fit.c2, 105);
    EXPECT_TRUE(fit.fits());
    EXPECT_EQ(fit.studDistance, 105); // the middle of 48..162
    geometry.studClearance += 0.5;
    EXPECT_EQ(lathe::checkFit(geometry, lathe::teethOf(train)).misfits,
              std::vector<Misfit>{Misfit::StudClash});
}

TEST(Geometry, NumbersThatAreNotFiniteFail) {
    lathe::Geometry geometry = baseGeometry();
    const lathe::Fit fit = lathe::checkFit(
        geometry, lathe::TrainTeeth{std::numeric_limits<double>::infinity(), {{{40, 30}}}, 1, 50});
    EXPECT_EQ(fit.misfits, std::vector<Misfit>{Misfit::TooLong});
    EXPECT_FALSE(lathe::checkFit(geometry,
                                 lathe::TrainTeeth{
                                     std::numeric_limits<double>::quiet_NaN(), {{{40, 30}}}, 1, 50})
                     .fits());
}

// A simple train on one stud, module 2 (so a tip radius is teeth + 2): A 30 -> idler 50 -> D 30.
// c1 = 2 * (30 + 50) / 2 = 80 and c2 = 2 * (50 + 30) / 2 = 80; with D = 96 the banjo angle has
// cosine (96² + 80² - 80²) / (2 * 96 * 80) = 0.6, so the stud sits at (80 * 0.8, 80 * 0.6) =
// (64, 48). The idler is the driver and the driven gear at once, as the run's G[m] = G[k]: its
// tips (52) keep the stud's clearance off within c1 (52 + 28 = 80) and the lead screw's within
// c2.
TEST(Geometry, SimpleTrainWithAnIdler) {
    lathe::Geometry geometry = baseGeometry();
    geometry.studDistance = {96, 96};
    geometry.studClearance = 28;
    geometry.leadScrewClearance = 28;
    const lathe::GearTrain train{30, {{50, 50, true}}, 30};
    lathe::Fit fit = lathe::checkFit(geometry, train);
    EXPECT_TRUE(fit.fits());
    EXPECT_EQ(fit.c1, 80);
    EXPECT_EQ(fit.c2, 80);
    EXPECT_EQ(fit.c3, 0);
    EXPECT_NEAR(fit.banjoAngle, degrees(0.6), 1e-12);
    ASSERT_EQ(fit.studs.size(), 1u);
    EXPECT_NEAR(fit.studs[0].x, 64, 1e-12);
    EXPECT_NEAR(fit.studs[0].y, 48, 1e-12);
    // Half a unit more clearance at the stud: the idler's tips reach 52 + 28.5 = 80.5 > 80.
    geometry.studClearance = 28.5;
    fit = lathe::checkFit(geometry, train);
    EXPECT_EQ(fit.misfits, std::vector<Misfit>{Misfit::StudClash});
    ASSERT_EQ(fit.interferences.size(), 1u);
    EXPECT_EQ(fit.interferences[0].gear, lathe::GearPosition::Idler);
    EXPECT_EQ(fit.interferences[0].tipRadius, 52);
    EXPECT_EQ(fit.interferences[0].distance, 80);
}

// Two studs, module 2, D = 100, every shape with the arms c1 = 60, c2 = 70, c3 = 50. The second
// stud's distance r from the lead screw may lie from max(|100 - 60|, |50 - 70|) = 40 to
// min(100 + 60, 70 + 50) = 120: the middle is r = 80. Stud, lead screw and second stud make a
// 3-4-5 triangle (60² + 80² = 100²), so the second stud sits at (80 * 0.6, 80 * 0.8) =
// (48, 64), at phi with sin 0.6 and cos 0.8 from the line to the stud. Its arm c2 = 70 and the
// arm c3 = 50 meet r = 80 at an angle of cosine (80² + 50² - 70²) / (2 * 80 * 50) = 0.5, 60°:
// the stud next to the lead screw goes to phi + 60°, away from the stud, at
// 50 * (0.6 * 0.5 + 0.8 * √3/2, 0.8 * 0.5 - 0.6 * √3/2) = (15 + 20√3, 20 - 15√3).
struct TwoStudCase {
    const char* name;
    lathe::GearTrain train;
    lathe::TrainShape shape;
    void (*change)(lathe::Geometry&);
    std::vector<Misfit> misfits;
};

TEST(Geometry, TwoStuds) {
    const double root3 = std::sqrt(3.0);
    // A 20 / B 40 x C 30 / D 40 x E 20 / F 30: c1 = 20 + 40, c2 = 30 + 40, c3 = 20 + 30. In plane
    // 0 with A, B (tips 42) and E (tips 22) do not mesh: 42 + 22 = 64 <= c2 = 70; nor B and F
    // (tips 32): 42 + 32 = 74 <= r = 80.
    const lathe::GearTrain doubleCompound{20, {{40, 30}, {40, 20}}, 30};
    const auto unchanged = [](lathe::Geometry&) {};
    const TwoStudCase cases[] = {
        {"double compound", doubleCompound, lathe::TrainShape::DoubleCompound, unchanged, {}},
        // A 20 -> idler 40 -> B 30 x C 20 / D 30: c1 = 20 + 40, c2 = 40 + 30, c3 = 20 + 30. Plane
        // 0 holds A, the idler and B; A and B (tips 22 and 32) are 117.0 apart.
        {"idler, then a compound",
         {20, {{40, 40, true}, {30, 20}}, 30},
         lathe::TrainShape::IdlerThenCompound,
         unchanged,
         {}},
        // A 20 / B 40 x C 35 -> idler 35 -> D 15: c1 = 20 + 40, c2 = 35 + 35, c3 = 35 + 15. Plane 1
        // holds C, the idler and D; C and D (tips 37 and 17) are r = 80 apart.
        {"compound, then an idler",
         {20, {{40, 35}, {35, 35, true}}, 15},
         lathe::TrainShape::CompoundThenIdler,
         unchanged,
         {}},
        // c1 + c2 + c3 = 180 < 181.
        {"too short",
         doubleCompound,
         lathe::TrainShape::DoubleCompound,
         [](lathe::Geometry& g) {
             g.studDistance = {181, 181};
         },
         {Misfit::TooShort}},
        // c3 = 50 lies below the slot; the arms' 40..120 miss the second stud's reach, so it
        // goes to 40, in line below the stud, where B's tips (42) pass the lead screw and F's
        // (42 + 32 > 40).
        {"slots",
         doubleCompound,
         lathe::TrainShape::DoubleCompound,
         [](lathe::Geometry& g) {
             g.slot = {{60, 90}};
             g.secondStudSlot = {{20, 30}};
         },
         {Misfit::Slot, Misfit::SecondStudSlot, Misfit::LeadScrewClash, Misfit::Clash}},
        // D's tips (42) and 8.5 of clearance pass c3 = 50; E's tips (22) and 48.5 pass c2 = 70
        // to the second stud (as do B's and F's); A's stay within the 117.0 to the other stud.
        {"clearances",
         doubleCompound,
         lathe::TrainShape::DoubleCompound,
         [](lathe::Geometry& g) {
             g.leadScrewClearance = 8.5;
             g.intermediateStudClearance = 48.5;
         },
         {Misfit::LeadScrewClash, Misfit::IntermediateStudClash}},
    };
    for (const TwoStudCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lathe::shapeOf(c.train), c.shape);
        lathe::Geometry geometry = baseGeometry();
        c.change(geometry);
        const lathe::Fit fit = lathe::checkFit(geometry, c.train);
        EXPECT_EQ(fit.misfits, c.misfits);
        EXPECT_EQ(fit.c1, 60);
        EXPECT_EQ(fit.c2, 70);
        EXPECT_EQ(fit.c3, 50);
        ASSERT_EQ(fit.studs.size(), 2u);
        if (geometry.secondStudSlot) {
            EXPECT_NEAR(fit.studs[0].x, 0, 1e-12);
            EXPECT_NEAR(fit.studs[0].y, 40, 1e-12);
        }
        if (!c.misfits.empty())
            continue;
        EXPECT_EQ(fit.studDistance, 100);
        EXPECT_NEAR(fit.studs[0].x, 48, 1e-12);
        EXPECT_NEAR(fit.studs[0].y, 64, 1e-12);
        EXPECT_NEAR(fit.studs[1].x, 15 + 20 * root3, 1e-12);
        EXPECT_NEAR(fit.studs[1].y, 20 - 15 * root3, 1e-12);
        EXPECT_NEAR(fit.banjoAngle, degrees(0.4 - 0.3 * root3), 1e-12);
    }
}

// A 10 / B 50 x C 30 / D 40 x E 20 / F 30 keeps the arms of TwoStuds, but B's tips (52) now
// overlap E's (22) within c2 = 70 (52 + 22 = 74) and F's (32) within r = 80 (52 + 32 = 84).
TEST(Geometry, TwoStudClash) {
    const lathe::Fit fit =
        lathe::checkFit(baseGeometry(), lathe::GearTrain{10, {{50, 30}, {40, 20}}, 30});
    EXPECT_EQ(fit.misfits, std::vector<Misfit>{Misfit::Clash});
    ASSERT_EQ(fit.interferences.size(), 2u);
    const lathe::Interference& withE = fit.interferences[0];
    EXPECT_EQ(withE.gear, lathe::GearPosition::B);
    EXPECT_EQ(withE.other, lathe::GearPosition::E);
    EXPECT_EQ(withE.tipRadius + withE.allowance, 74);
    EXPECT_EQ(withE.distance, 70);
    const lathe::Interference& withF = fit.interferences[1];
    EXPECT_EQ(withF.other, lathe::GearPosition::F);
    EXPECT_NEAR(withF.distance, 80, 1e-12);
}

TEST(Geometry, MisfitNames) {
    EXPECT_EQ(lathe::misfitName(Misfit::TooShort), "too_short");
    EXPECT_EQ(lathe::misfitName(Misfit::TooLong), "too_long");
    EXPECT_EQ(lathe::misfitName(Misfit::Slot), "slot");
    EXPECT_EQ(lathe::misfitName(Misfit::StudClash), "stud_clash");
    EXPECT_EQ(lathe::misfitName(Misfit::LeadScrewClash), "lead_screw_clash");
    EXPECT_EQ(lathe::misfitName(Misfit::SecondStudSlot), "second_stud_slot");
    EXPECT_EQ(lathe::misfitName(Misfit::IntermediateStudClash), "intermediate_stud_clash");
    EXPECT_EQ(lathe::misfitName(Misfit::Clash), "clash");
}

} // namespace
