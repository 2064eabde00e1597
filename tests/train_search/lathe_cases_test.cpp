/*
 * Tests the train finder on lathes read from their text form. A mini lathe must give the same
 * trains in the same order whether its stock gears are listed smallest or largest first, and those
 * trains must include a known exact train for each of two threads. A gear of no teeth is never
 * offered as new. On an 8 TPI lathe, two studs let a double compound come much closer to 1 mm than
 * one compound does.
 */
#include "train_search/train_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace train_search {
namespace {

using lathe::StudGears;
using lathe::TrainShape;

// Reads the lathe text, or records a failure and goes on with a default Lathe so that the rest of
// the test still runs.
SearchSpace spaceOfText(const std::string& text, int studs) {
    result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(text);
    EXPECT_TRUE(lathe.has_value()) << text;
    return spaceOf(lathe.has_value() ? *lathe : lathe::Lathe(), studs);
}

// A 16 TPI mini lathe with its stock set, the first gear from the set, the gears in `gears`.
std::string miniLathe(const std::string& gears) {
    return "unit=in\nlead_screw=16tpi\ngears=" + gears + "\nspindle_gears=change_gears\n";
}

// The same thirteen tooth counts in opposite orders, with 20 and 40 twice each.
const std::string kSmallestFirst = "20, 20, 30, 35, 40, 40, 45, 50, 55, 57, 60, 65, 80";
const std::string kLargestFirst = "80, 65, 60, 57, 55, 50, 45, 40, 40, 35, 30, 20, 20";

TEST(LatheCases, MiniLatheCutsItsThreadsWhateverTheOrderOfItsGears) {
    struct Case {
        const char* thread;
        int tpi;
        lathe::GearTrain train;
    };
    // Each train is checked against lead / lead screw pitch. For 56 TPI on a 16 TPI screw that is
    // 16/56 = 2/7, and 40/35 · 20/80 = 800/2800 = 2/7. For 7 TPI it is 16/7, given by 80/35
    // through a 55 idler.
    const Case cases[] = {
        {"#2-56 UNC", 56, {40, {StudGears{35, 20, false}}, 80}},
        {"7 TPI", 7, {80, {StudGears{55, 55, true}}, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thread);
        const mpq_class lead(1, c.tpi);
        std::vector<Train> byOrder[2];
        for (int order = 0; order < 2; ++order) {
            const TrainFinder finder(
                spaceOfText(miniLathe(order == 0 ? kSmallestFirst : kLargestFirst), 1));
            // A tolerance of lead/2000 is 0.05 %.
            byOrder[order] = finder.trains(lead, lead / 2000);
            const auto found = std::ranges::find(byOrder[order], c.train, &Train::gears);
            ASSERT_NE(found, byOrder[order].end());
            EXPECT_TRUE(found->exact);
            // The train uses only gears on hand.
            EXPECT_EQ(found->newGearCount(), 0);
        }
        // Element-by-element equality shows that the order of the gear list changes neither which
        // trains are found nor their ranking.
        ASSERT_EQ(byOrder[0].size(), byOrder[1].size());
        for (std::size_t i = 0; i < byOrder[0].size(); ++i)
            EXPECT_EQ(byOrder[0][i].gears, byOrder[1][i].gears);
    }
}

TEST(LatheCases, NoGearOfNoTeethIsOffered) {
    const TrainFinder finder(spaceOfText(miniLathe(kSmallestFirst), 2));
    const mpq_class lead(1, 56);
    const int none[] = {0};
    // The tolerance equals the lead, so only the tooth counts can rule answers out; a range from
    // -2 to 0 holds no positive tooth count.
    EXPECT_TRUE(finder.trainsWith(lead, lead, none).empty());
    EXPECT_TRUE(finder.newGearsThatCut(lead, lead, {-2, 0}).empty());
    EXPECT_TRUE(finder.newPairsThatCut(lead, lead, {-2, 0}).empty());
}

// The |error| in parts per million of the best train of `shape` in `trains`.
double bestPpm(const std::vector<Train>& trains, TrainShape shape, const mpq_class& lead) {
    // The trains come ranked, so the first train of the shape is its best; with none, infinity
    // makes the EXPECT_NEAR fail.
    const auto best =
        std::ranges::find(trains, shape, [](const Train& t) { return lathe::shapeOf(t.gears); });
    return best == trains.end() ? std::numeric_limits<double>::infinity()
                                : 1e6 * std::fabs(best->error) / lead.get_d();
}

TEST(LatheCases, ADoubleCompoundOnTwoStudsComesFarCloserThanTwoPairs) {
    // An 8 TPI lathe with 20 to 75 in fives and a 38, one of each: 1.0 mm.
    const std::string text = "unit=in\nlead_screw=8tpi\n"
                             "gears=20,25,30,35,38,40,45,50,55,60,65,70,75\n"
                             "spindle_gears=change_gears\n";
    // 1.0 mm is 1/25.4 in = 5/127 in.
    const mpq_class lead(5, 127);
    const std::vector<Train> oneStud = TrainFinder(spaceOfText(text, 1)).trains(lead, lead / 100);
    const std::vector<Train> twoStuds = TrainFinder(spaceOfText(text, 2)).trains(lead, lead / 100);
    EXPECT_NEAR(bestPpm(oneStud, TrainShape::Compound, lead), 606.1, 0.1);
    EXPECT_NEAR(bestPpm(twoStuds, TrainShape::DoubleCompound, lead), 125.0, 0.1);
    ASSERT_FALSE(twoStuds.empty());
    // With two studs, the best train overall is itself a double compound.
    EXPECT_EQ(lathe::shapeOf(twoStuds.front().gears), TrainShape::DoubleCompound);
}

} // namespace
} // namespace train_search
