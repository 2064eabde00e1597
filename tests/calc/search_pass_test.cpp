#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "calc/search_pass.h"
#include "tests/support/plain_walk.h"

namespace calc {
namespace {

// Mostly the tooth counts and pitches a machinist enters, now and then an absurd value.
class FormGenerator {
public:
    double value(double typicalLow, double typicalHigh) {
        static const double odd[] = {0,      -38,    0.5,
                                     1e-300, 1e-31,  1e31,
                                     1e300,  4e-320, std::numeric_limits<double>::infinity()};
        if (pick(10) == 0)
            return odd[pick(std::size(odd))];
        return std::round(std::uniform_real_distribution(typicalLow, typicalHigh)(m_random) * 4) /
               4;
    }
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

    struct Pass {
        GearList gears;
        PitchList pitches;
        PassInputs in;
    };

    // Gears (change gears positive), pitches, and inputs whose pitch to cut is near a train's
    // pitch, so that some trains fit.
    Pass next() {
        Pass pass;
        fill(pass.gears, pass.pitches, pass.in);
        return pass;
    }

private:
    void fill(GearList& gears, PitchList& pitches, PassInputs& in) {
        gears.lastGear = static_cast<int>(pick(10)) + 1;
        for (int s = 1; s <= gears.lastGear; ++s) {
            double v = value(12, 200);
            gears.slot[static_cast<std::size_t>(s)] = v > 0 ? v : 40;
        }
        pitches.lastPitch = static_cast<int>(pick(4));
        for (int j = 0; j <= pitches.lastPitch; ++j) {
            double v = value(0.5, 30);
            pitches.slot[static_cast<std::size_t>(j)] = v > 0 ? v : 2;
        }
        in.spindleCount = static_cast<int>(pick(3)) + 1;
        for (std::size_t i = 0; i < 3; ++i) {
            in.spindle[i] = value(12, 200);
            in.spindleText[i] = FormatNumber(in.spindle[i]).substr(1);
        }
        in.leadScrew = value(12, 200);
        in.existingSpindle = value(12, 200);
        in.fixed = pick(4) == 0;
        const double near = in.spindle[0] * pitches.slot[0] * gears.slot[2] * in.leadScrew /
                            gears.slot[static_cast<std::size_t>(gears.lastGear)] / gears.slot[2] /
                            in.existingSpindle;
        static const double tolerances[] = {
            0, 1e-4, 0.01, 0.5, 1e9, -1, std::numeric_limits<double>::infinity()};
        in.pitch = pick(5) == 0 ? value(0.5, 30) : RoundTo4(near);
        in.tolerance = tolerances[pick(std::size(tolerances))];
    }

    std::mt19937_64 m_random{20261213};
};

TEST(SearchPass, ListsWhatTheLiteralWalkLists) {
    FormGenerator generate;
    int withTrains = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto [gears, pitches, in] = generate.next();
        Report report;
        const PassResult result = SearchPass(in, gears, pitches, {}, report);
        const std::u16string expected = test::plainWalk(in, gears, pitches, -1, false).lines;
        ASSERT_EQ(report.text(), expected) << "round " << round;
        withTrains += result.matchCount > 0;
    }
    EXPECT_GT(withTrains, 600); // the generator does make fitting trains
}

// When the entered gears alone fit nothing, the trains that use the trial gear are all there is.
TEST(SearchPass, TrialTrainsAloneWhenTheEnteredGearsFitNothing) {
    FormGenerator generate;
    int compared = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto [gears, pitches, in] = generate.next();
        GearList entered = gears;
        --entered.lastGear;
        entered.slot[static_cast<std::size_t>(gears.lastGear)] = 0;
        if (gears.lastGear < 2 || !test::plainWalk(in, entered, pitches, -1, false).lines.empty())
            continue;
        Report report;
        const PassResult result = SearchPass(
            in, gears, pitches, {.trialSlot = gears.lastGear, .onlyTrialTrains = true}, report);
        ASSERT_EQ(report.text(), test::plainWalk(in, gears, pitches, -1, false).lines)
            << "round " << round;
        EXPECT_FALSE(result.enteredGearsFit);
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

// A run's passes keep the ratio band's sorted keys while only the trial gear changes; whole
// passes and trial-only passes must still list what the walk lists, whatever trial gear follows.
TEST(SearchPass, PassesAfterOneAnotherListWhatTheLiteralWalkLists) {
    FormGenerator generate;
    for (int round = 0; round < 300; ++round) {
        auto [gears, pitches, in] = generate.next();
        if (gears.lastGear < 2)
            continue;
        SearchPasses passes;
        const std::size_t trial = static_cast<std::size_t>(gears.lastGear);
        for (double teeth : {12.0, 13.0, gears.slot[2], 200.0, 57.5}) {
            gears.slot[trial] = teeth;
            for (const bool onlyTrial : {true, false}) {
                Report report;
                passes.pass(in, gears, pitches, {gears.lastGear, onlyTrial}, report);
                ASSERT_EQ(report.text(),
                          test::plainWalk(in, gears, pitches, gears.lastGear, onlyTrial).lines)
                    << "round " << round << ", trial gear " << teeth;
            }
        }
    }
}

// Absurd gears give ratios of infinity over infinity; with an infinite tolerance the trains still
// fit (their pitch is infinite), and the pass must list them as the walk does.
TEST(SearchPass, InfiniteGearsAndToleranceListWhatTheWalkLists) {
    const double inf = std::numeric_limits<double>::infinity();
    GearList gears;
    gears.slot = {38, 84, inf, 1e200};
    gears.lastGear = 3;
    PitchList pitches;
    pitches.slot = {20};
    pitches.lastPitch = 0;
    PassInputs in;
    in.spindleText[0] = u"38";
    in.spindle[0] = 38;
    in.spindleCount = 1;
    in.leadScrew = 84;
    in.existingSpindle = 38;
    in.pitch = 27;
    in.tolerance = inf;
    Report report;
    SearchPass(in, gears, pitches, {}, report);
    const std::u16string expected = test::plainWalk(in, gears, pitches, -1, false).lines;
    EXPECT_NE(expected.find(u" INF"), std::u16string::npos);
    EXPECT_EQ(report.text(), expected);
}

// The listed numbers carry the pitch before rounding, from which the report's pitch and error come.
TEST(SearchPass, ListsTheUnroundedPitch) {
    GearList gears;
    gears.slot = {38, 84, 140, 136, 132, 127, 120, 110, 108, 100, 96, 84, 60, 56, 38};
    gears.lastGear = 14;
    PitchList pitches;
    pitches.slot = {20, 16, 12, 10, 8};
    pitches.lastPitch = 4;
    PassInputs in;
    in.spindleText = {u"38", u"58"};
    in.spindle = {38, 58};
    in.spindleCount = 2;
    in.leadScrew = 84;
    in.existingSpindle = 38;
    in.pitch = 27;
    in.tolerance = 0.01;
    Report report;
    std::vector<ListedTrain> listed;
    SearchPass(in, gears, pitches, {}, report,
               [&listed](const ListedTrain& train) { listed.push_back(train); });
    ASSERT_EQ(listed.size(), 22u);
    int inexact = 0;
    for (const ListedTrain& train : listed) {
        EXPECT_EQ(train.pitch, RoundTo4(train.unroundedPitch));
        EXPECT_EQ(train.error, RoundTo4(train.unroundedPitch - in.pitch));
        inexact += train.unroundedPitch != train.pitch;
    }
    EXPECT_GT(inexact, 0);
}

} // namespace
} // namespace calc
