#include <vector>

#include <gtest/gtest.h>

#include "chart/ranking.h"

namespace chart {
namespace {

ChartTrain train(double unroundedPitch, bool exact, int trialTeeth = 0, int example = 0) {
    ChartTrain t;
    t.numbers.unroundedPitch = unroundedPitch;
    t.numbers.trialTeeth = trialTeeth;
    t.numbers.example = example;
    t.exact = exact;
    return t;
}

// `t` as checked on a lathe: fitting, or failing a check.
ChartTrain onLathe(ChartTrain t, bool fits) {
    t.fit = lathe::Fit{};
    if (!fits)
        t.fit->misfits.push_back(lathe::Misfit::StudClash);
    return t;
}

// `t` with a gear the lathe holds too few of.
ChartTrain short127(ChartTrain t) {
    t.missingGears = {127};
    return t;
}

struct RankingCase {
    const char* name;
    std::vector<ChartTrain> trains;
    std::size_t best;
};

// Target 2: each fixture puts the train that a later rule prefers before the one the rule under
// test prefers.
TEST(Ranking, RulesInOrder) {
    const RankingCase cases[] = {
        {"mountable before not, even a misfit new gear against an exact fitting stocked one",
         {short127(onLathe(train(2, true), true)), onLathe(train(2.001, false, 57, 1), false)},
         1},
        {"fits on the lathe before not, even a new gear against an exact stocked one",
         {onLathe(train(2, true), false), onLathe(train(2.001, false, 57, 1), true)},
         1},
        {"stocked before a new gear, even an exact one",
         {train(2, true, 57, 1), train(2.001, false)},
         1},
        {"first example only, even when a later one is exact",
         {train(2.002, false, 40, 1), train(2, true, 57, 2)},
         0},
        {"exact before inexact, even a closer one",
         {train(2.0000001, false), train(2.001, true)},
         1},
        {"smallest unrounded difference", {train(2.002, false), train(1.999, false)}, 1},
        {"earliest in the report among equals", {train(2.001, false), train(1.999, false)}, 0},
    };
    for (const RankingCase& c : cases)
        EXPECT_EQ(bestTrain(c.trains, 2), c.best) << c.name;
    EXPECT_EQ(bestTrain({}, 2), std::nullopt);
}

} // namespace
} // namespace chart
