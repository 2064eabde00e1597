/*
 * Checks TrainFinder against the plain enumeration on small random lathes. The full list of
 * trains, the first three that an Admit takes, the trains with given new gears, and the new gears
 * and pairs in a range that give a train must all match the enumeration ranked by rankedBefore.
 * Trains are compared through described, as text. The round number picks the stud count, whether
 * the target is nudged, and the tolerance.
 */
#include "train_search/train_finder.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/plain_trains.h"

namespace train_search {
namespace {

// Widens each char to a char16_t, which reads right only for ASCII text such as these numbers.
std::u16string u16(const std::string& text) {
    return {text.begin(), text.end()};
}

// What a test compares of a train: all but the setting's box, which is a list position.
std::string described(const Train& train) {
    std::ostringstream text;
    text << train.gears.spindleGear;
    for (const lathe::StudGears& stud : train.gears.studs) {
        // An idler is written by its driven count alone, between dashes.
        if (stud.idler)
            text << " -" << stud.driven << '-';
        else
            text << ' ' << stud.driven << '/' << stud.driver;
    }
    text << ' ' << train.gears.leadScrewGear << " on " << train.setting.value << ": " << train.lead
         << " err " << train.error << (train.exact ? " exact" : "") << " new";
    // One digit per entry of isNew: 1 for a gear not on hand.
    for (const bool isNew : train.isNew)
        text << (isNew ? '1' : '0');
    return text.str();
}

std::vector<std::string> described(const std::vector<Train>& trains) {
    std::vector<std::string> lines;
    for (const Train& train : trains)
        lines.push_back(described(train));
    return lines;
}

// Sorts by rankedBefore so that the enumeration can be compared with the finder's order.
std::vector<Train> ranked(std::vector<Train> trains) {
    std::ranges::sort(trains, rankedBefore);
    return trains;
}

// A small random lathe: a few tooth counts, one or two of each, a setting or three, an existing
// pair, A from the change gears or from one or two spindle gears, sometimes fixed mode.
lathe::Lathe randomLathe(std::mt19937& random) {
    // Draws an int from low to high inclusive.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    lathe::Lathe lathe;
    lathe.boxes = calc::FormState();
    for (auto* texts : {&lathe.boxes.text1})
        std::ranges::fill(*texts, u"");
    std::ranges::fill(lathe.boxes.text2, u"");
    std::ranges::fill(lathe.boxes.text5, u"");
    // Three to five draws of multiples of five from 15 to 70; a repeated count is dropped, so
    // fewer distinct counts may remain.
    const int distinct = pick(3, 5);
    for (int i = 0; i < distinct; ++i) {
        const int teeth = 5 * pick(3, 14);
        if (std::ranges::find(lathe.gearCounts, teeth, &lathe::GearCount::teeth) ==
            lathe.gearCounts.end())
            lathe.gearCounts.push_back({teeth, pick(1, 2)});
    }
    const char* const settings[] = {"1", "1.5", "0.75", "2", "1.25"};
    const int settingCount = pick(1, 3);
    for (int j = 0; j < settingCount; ++j)
        lathe.boxes.text2[static_cast<std::size_t>(j)] = u16(settings[pick(0, 4)]);
    // Fixed mode comes up one time in four on average.
    const bool fixed = pick(0, 3) == 0;
    // Pair counts are multiples of five from 20 to 50.
    lathe.boxes.text1[0] = u16(std::to_string(5 * pick(4, 10)));
    lathe.boxes.text1[1] = u16(std::to_string(5 * pick(4, 10)));
    lathe.boxes.check1 = fixed;
    lathe.spindleFromChangeGears = pick(0, 1) == 0;
    if (!lathe.spindleFromChangeGears) {
        lathe.boxes.text5[0] = u16(std::to_string(5 * pick(4, 10)));
        if (pick(0, 1) == 0)
            lathe.boxes.text5[1] = u16(std::to_string(5 * pick(4, 10)));
    }
    return lathe;
}

// A lead some train of `space` cuts, nudged by 0.005 % when `nudged`, so that the tolerances
// find some trains.
mpq_class randomTarget(const SearchSpace& space, std::mt19937& random, bool nudged) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    auto gear = [&] {
        return space
            .gears[static_cast<std::size_t>(pick(0, static_cast<int>(space.gears.size()) - 1))]
            .teeth;
    };
    // This needs at least one spindle gear, one gear and one setting in the space.
    const int a = space.spindleGears[static_cast<std::size_t>(
        pick(0, static_cast<int>(space.spindleGears.size()) - 1))];
    // One draw per statement, so that every build draws the same lathe.
    const int d = space.fixedLeadScrewGear ? *space.fixedLeadScrewGear : gear();
    const int b = gear();
    const int c = gear();
    // A·C/(B·D); in fixed mode, D is the lathe's own lead-screw gear.
    mpq_class ratio(a * c, b * d); // a compound
    // With two studs, half the targets take a further E/F for a double compound.
    if (space.studs == 2 && pick(0, 1) == 0) {
        const int e = gear();
        const int f = gear();
        ratio *= mpq_class(e, f);
    }
    ratio.canonicalize();
    // When nudged, (20000 ± 1)/20000 moves the lead by 0.005 % either way; otherwise the nudge is
    // 1.
    mpq_class nudge(20000 + (nudged ? 2 * pick(0, 1) - 1 : 0), 20000);
    nudge.canonicalize();
    mpq_class target = space.settings.back().value * space.pairFactor * ratio * nudge;
    target.canonicalize();
    return target;
}

struct RandomCase {
    lathe::Lathe lathe;
    SearchSpace space;
    mpq_class target;
    mpq_class tolerance;
};

// Even rounds use one stud and odd rounds two. Round 0 mod 4 is unnudged with no tolerance, so
// only exact trains count. Round 1 allows 0.01 %, which still takes in the 0.005 % nudge. Round 2
// allows 0.5 %, and round 3 allows 2·target, which reaches below zero.
RandomCase randomCase(std::mt19937& random, int round) {
    RandomCase c;
    c.lathe = randomLathe(random);
    c.space = spaceOf(c.lathe, round % 2 == 0 ? 1 : 2);
    c.target = randomTarget(c.space, random, round % 4 != 0);
    // None, a narrow one, a wide one and one reaching below zero.
    const mpq_class tolerances[] = {0, mpq_class(1, 10000), mpq_class(1, 200), mpq_class(4)};
    c.tolerance = c.target * tolerances[round % 4];
    if (round % 4 == 3)
        c.tolerance = 2 * c.target;
    return c;
}

TEST(TrainFinder, FindsTheTrainsOfThePlainEnumerationInRankedOrder) {
    // Twenty-four rounds give each tolerance kind six times, with the stud count alternating.
    std::mt19937 random(26);
    for (int round = 0; round < 24; ++round) {
        const RandomCase c = randomCase(random, round);
        SCOPED_TRACE("round " + std::to_string(round));
        const TrainFinder finder(c.space);
        EXPECT_EQ(described(finder.trains(c.target, c.tolerance)),
                  described(ranked(test::plainTrains(c.space, c.target, c.tolerance))));
        // The first few that a caller takes, as a chart takes those that fit.
        const Admit admit = [](const lathe::GearTrain& g) { return g.leadScrewGear % 10 == 0; };
        std::vector<Train> taken = ranked(test::plainTrains(c.space, c.target, c.tolerance));
        std::erase_if(taken, [&](const Train& t) { return !admit(t.gears); });
        // The finder limited to three must return the first three admitted trains in rank order.
        taken.resize(std::min<std::size_t>(taken.size(), 3));
        EXPECT_EQ(described(finder.trains(c.target, c.tolerance, 3, admit)), described(taken));
        // A new gear of a tooth count on hand or not, and two.
        const int onHand = c.space.gears.back().teeth;
        for (const std::vector<int>& newGears :
             {std::vector{onHand}, std::vector{33}, std::vector{onHand, 33}, std::vector{27, 27}}) {
            SCOPED_TRACE("new " + std::to_string(newGears.front()));
            EXPECT_EQ(
                described(finder.trainsWith(c.target, c.tolerance, newGears)),
                described(ranked(test::plainTrains(c.space, c.target, c.tolerance, newGears))));
        }
    }
}

TEST(TrainFinder, NamesTheNewGearsAndPairsThatGiveATrain) {
    std::mt19937 random(62);
    const std::vector<Admit> admits = {
        Admit(), [](const lathe::GearTrain& g) { return g.spindleGear >= g.leadScrewGear; }};
    for (int round = 0; round < 8; ++round) {
        RandomCase c = randomCase(random, round);
        // The tolerance is replaced by 0.05 % of the target.
        c.tolerance = c.target / 2000;
        SCOPED_TRACE("round " + std::to_string(round));
        const TrainFinder finder(c.space);
        // New gears are asked for from 20 to 27 teeth.
        const NewGearRange range{20, 27};
        const std::vector<test::NewGearAnswers> plain = test::plainNewGears(
            c.space, c.target, c.tolerance, range.lowest, range.highest, admits);
        for (std::size_t a = 0; a < admits.size(); ++a) {
            EXPECT_EQ(finder.newGearsThatCut(c.target, c.tolerance, range, admits[a]),
                      plain[a].gears);
            EXPECT_EQ(finder.newPairsThatCut(c.target, c.tolerance, range, admits[a]),
                      plain[a].pairs);
        }
    }
}

} // namespace
} // namespace train_search
