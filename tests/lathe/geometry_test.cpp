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

constexpr lathe::TrainGears kBaseTrain{20, 40, 30, 50};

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
    const lathe::Fit fit = lathe::checkFit(geometry, lathe::trainGears(train));
    EXPECT_EQ(fit.c1, 57);
    EXPECT_EQ(fit.c2, 105);
    EXPECT_TRUE(fit.fits());
    EXPECT_EQ(fit.studDistance, 105); // the middle of 48..162
    geometry.studClearance += 0.5;
    EXPECT_EQ(lathe::checkFit(geometry, lathe::trainGears(train)).misfits,
              std::vector<Misfit>{Misfit::StudClash});
}

TEST(Geometry, NumbersThatAreNotFiniteFail) {
    lathe::Geometry geometry = baseGeometry();
    const lathe::Fit fit =
        lathe::checkFit(geometry, {std::numeric_limits<double>::infinity(), 40, 30, 50});
    EXPECT_EQ(fit.misfits, std::vector<Misfit>{Misfit::TooLong});
    EXPECT_FALSE(
        lathe::checkFit(geometry, {std::numeric_limits<double>::quiet_NaN(), 40, 30, 50}).fits());
}

TEST(Geometry, MisfitNames) {
    EXPECT_EQ(lathe::misfitName(Misfit::TooShort), "too_short");
    EXPECT_EQ(lathe::misfitName(Misfit::TooLong), "too_long");
    EXPECT_EQ(lathe::misfitName(Misfit::Slot), "slot");
    EXPECT_EQ(lathe::misfitName(Misfit::StudClash), "stud_clash");
    EXPECT_EQ(lathe::misfitName(Misfit::LeadScrewClash), "lead_screw_clash");
}

} // namespace
