#include "train_search/train_finder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/plain_trains.h"

namespace train_search {
namespace {

std::u16string u16(const std::string& text) {
    return {text.begin(), text.end()};
}

// A lathe to ask for new gears, and the range it asks over.
struct LatheCase {
    const char* name;
    std::vector<lathe::GearCount> gears;
    std::vector<std::string> settings;
    int pairSpindle;
    int pairLeadScrew;
    std::vector<int> spindleGears; // none: A is one of the change gears
    bool fixed;                    // the lead-screw gear is the lathe's own, Text1(1)
    int studs;
    mpq_class ratio; // the target is the last setting · the pair's factor · this
    NewGearRange range;
};

SearchSpace spaceOf(const LatheCase& c) {
    lathe::Lathe lathe;
    std::ranges::fill(lathe.boxes.text1, u"");
    std::ranges::fill(lathe.boxes.text2, u"");
    std::ranges::fill(lathe.boxes.text5, u"");
    lathe.gearCounts = c.gears;
    for (std::size_t i = 0; i < c.settings.size(); ++i)
        lathe.boxes.text2[i] = u16(c.settings[i]);
    lathe.boxes.text1[0] = u16(std::to_string(c.pairSpindle));
    lathe.boxes.text1[1] = u16(std::to_string(c.pairLeadScrew));
    lathe.boxes.check1 = c.fixed;
    lathe.spindleFromChangeGears = c.spindleGears.empty();
    for (std::size_t i = 0; i < c.spindleGears.size(); ++i)
        lathe.boxes.text5[i] = u16(std::to_string(c.spindleGears[i]));
    return train_search::spaceOf(lathe, c.studs);
}

// Takes some trains and not others, some orders of the same gears and not others, as a check of
// the banjo does.
bool someTrains(const lathe::GearTrain& train) {
    return (train.spindleGear - train.leadScrewGear) % 3 != 0;
}

// Takes only orders of the gears that put a larger gear first on a side: no first order of the
// drivers and the driven gears ascending is taken.
bool largerFirst(const lathe::GearTrain& train) {
    const lathe::StudGears& stud = train.studs.front();
    return train.spindleGear > stud.driver && stud.driven > train.leadScrewGear;
}

// Takes the trains whose idler, where they have one, is their largest gear and whose last stud
// drives down to the lead screw: few idlers and few orders of the gears of the others.
bool largeIdler(const lathe::GearTrain& train) {
    int largest = std::max(train.spindleGear, train.leadScrewGear);
    for (const lathe::StudGears& stud : train.studs)
        largest = std::max({largest, stud.driven, stud.driver});
    return std::ranges::all_of(train.studs,
                               [&](const lathe::StudGears& stud) {
                                   return !stud.idler || stud.driven == largest;
                               }) &&
           train.studs.back().driver > train.leadScrewGear;
}

const LatheCase kCases[] = {
    {"one stud, spindle gears apart, three settings, a count on hand in the range",
     {{20, 1}, {24, 1}, {30, 1}, {45, 1}, {50, 1}, {60, 1}},
     {"1", "1.5", "2"},
     30,
     40,
     {30, 40},
     false,
     1,
     mpq_class(21, 46),
     {17, 29}},
    {"one stud, A from the change gears, two of a count in the range",
     {{20, 2}, {25, 1}, {35, 1}, {40, 2}, {65, 1}},
     {"1.5875"},
     1,
     1,
     {},
     false,
     1,
     mpq_class(22, 39),
     {18, 28}},
    {"one stud, the lathe's own lead-screw gear",
     {{20, 1}, {22, 1}, {35, 1}, {40, 1}, {55, 1}},
     {"1", "1.25"},
     40,
     50,
     {40, 20},
     true,
     1,
     mpq_class(27, 31),
     {19, 30}},
    {"two studs, A from the change gears",
     {{20, 2}, {23, 1}, {45, 1}},
     {"1"},
     1,
     1,
     {},
     false,
     2,
     mpq_class(19, 37),
     {19, 25}},
    {"two studs, spindle gears apart, two settings",
     {{24, 1}, {30, 1}, {40, 2}},
     {"2", "1.5"},
     35,
     25,
     {30},
     false,
     2,
     mpq_class(26, 47),
     {21, 26}},
    {"two studs, the lathe's own lead-screw gear, A from the change gears",
     {{20, 1}, {22, 2}, {50, 1}},
     {"1.5"},
     45,
     60,
     {},
     true,
     2,
     mpq_class(41, 53),
     {20, 25}},
};

// The target of a case: the last setting · the pair's factor · its ratio.
mpq_class targetOf(const SearchSpace& space, const LatheCase& c) {
    mpq_class target = space.settings.back().value * space.pairFactor * c.ratio;
    target.canonicalize();
    return target;
}

TEST(NewGears, MatchThePlainEnumerationOnVariedLathes) {
    const std::vector<Admit> admits = {Admit(), Admit(someTrains), Admit(largerFirst),
                                       Admit(largeIdler)};
    for (const LatheCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SearchSpace space = spaceOf(c);
        ASSERT_FALSE(space.settings.empty());
        ASSERT_EQ(space.fixedLeadScrewGear.has_value(), c.fixed);
        const TrainFinder finder(space);
        const mpq_class target = targetOf(space, c);
        // Within 0.05 %, within 2 % and reaching below zero.
        for (const mpq_class& tolerance :
             {mpq_class(target / 2000), mpq_class(target / 50), mpq_class(2 * target)}) {
            SCOPED_TRACE("tolerance " + tolerance.get_str());
            const std::vector<test::NewGearAnswers> plain = test::plainNewGears(
                space, target, tolerance, c.range.lowest, c.range.highest, admits);
            for (std::size_t a = 0; a < admits.size(); ++a) {
                SCOPED_TRACE("admit " + std::to_string(a));
                EXPECT_EQ(finder.newGearsThatCut(target, tolerance, c.range, admits[a]),
                          plain[a].gears);
                EXPECT_EQ(finder.newPairsThatCut(target, tolerance, c.range, admits[a]),
                          plain[a].pairs);
            }
        }
    }
}

TEST(NewGears, AskOnlyAboutTrainsThatNeedTheGearsAndStopAtTheFirstTaken) {
    for (const LatheCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SearchSpace space = spaceOf(c);
        const TrainFinder finder(space);
        const mpq_class target = targetOf(space, c);
        const mpq_class tolerance = target / 50;
        // Every train of one or two new gears of the range, with the new gears it needs.
        std::vector<std::pair<lathe::GearTrain, std::vector<int>>> needing;
        for (int low = c.range.lowest; low <= c.range.highest; ++low)
            for (int high = low - 1; high <= c.range.highest; ++high) {
                std::vector<int> gears = {low};
                if (high >= low)
                    gears.push_back(high);
                for (const Train& train : finder.trainsWith(target, tolerance, gears))
                    needing.emplace_back(train.gears, gears);
            }
        // The new gears of each train asked about, and whether it was taken.
        std::vector<std::pair<std::vector<int>, bool>> asked;
        const Admit admit = [&](const lathe::GearTrain& train) {
            const auto known = std::ranges::find(
                needing, train, &std::pair<lathe::GearTrain, std::vector<int>>::first);
            const bool taken = someTrains(train);
            asked.emplace_back(known == needing.end() ? std::vector<int>{} : known->second, taken);
            return taken;
        };
        std::vector<std::vector<int>> found;
        for (const int teeth : finder.newGearsThatCut(target, tolerance, c.range, admit))
            found.push_back({teeth});
        for (const auto& [low, high] : finder.newPairsThatCut(target, tolerance, c.range, admit))
            found.push_back({low, high});
        // Each answer was taken once, after which nothing more was asked about it.
        std::vector<std::vector<int>> taken;
        for (const auto& [needs, wasTaken] : asked) {
            EXPECT_FALSE(needs.empty()) << "a train that needs no new gear of the range";
            EXPECT_EQ(std::ranges::count(taken, needs), 0) << "asked again after it was taken";
            if (wasTaken)
                taken.push_back(needs);
        }
        std::ranges::sort(taken);
        std::ranges::sort(found);
        EXPECT_EQ(taken, found);
        EXPECT_FALSE(found.empty());
    }
}

} // namespace
} // namespace train_search
