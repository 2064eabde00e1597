/*
 * Tests how spaceOf turns a lathe's boxes into the SearchSpace that the finder searches. Shuffling
 * the gears, spindle gears and settings must leave the charted trains unchanged. Box texts must
 * become exact fractions, with equal settings merged and gear counts totalled. Boxes that are not
 * whole, or too large for an exact reading, are listed in leftOut. Gears stop at the first box
 * that is not a positive number, without listing it.
 */
#include "train_search/search_space.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "train_search/train_finder.h"

namespace train_search {
namespace {

// On a failed read, records the failure and returns a default Lathe so that the test goes on.
lathe::Lathe readOrFail(const std::string& text) {
    result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(text);
    EXPECT_TRUE(lathe.has_value()) << text;
    return lathe.has_value() ? *lathe : lathe::Lathe();
}

// The trains as the chart would show them: each with its setting's value, not its box.
std::string trainsOf(const lathe::Lathe& lathe, int studs, const mpq_class& lead,
                     const mpq_class& tolerance) {
    // Writes one line per train: the spindle gear, each stud as driven/driver with "i" for an
    // idler, the lead-screw gear and the setting's value. The value is used rather than the box
    // because box positions move when the settings are shuffled.
    std::ostringstream text;
    for (const Train& train : TrainFinder(spaceOf(lathe, studs)).trains(lead, tolerance)) {
        text << train.gears.spindleGear;
        for (const lathe::StudGears& stud : train.gears.studs)
            text << ' ' << stud.driven << '/' << stud.driver << (stud.idler ? "i" : "");
        text << ' ' << train.gears.leadScrewGear << " on " << train.setting.value << '\n';
    }
    return text.str();
}

// Joins the items with ", " and no leading separator.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

TEST(SearchSpace, TrainsDoNotDependOnTheOrderOfGearsSpindleGearsOrSettings) {
    std::vector<std::string> gears = {"20x2", "25", "30", "40x2", "45", "57", "60", "65", "80"};
    std::vector<std::string> spindles = {"40", "20", "36"};
    // "1" appears twice, so merging equal settings is exercised under every order.
    std::vector<std::string> settings = {"1.5mm", "1", "19tpi", "0.8", "1"};
    // A fixed seed makes every run shuffle the same way.
    std::mt19937 random(5);
    std::string first;
    // Round 0 reads the lists as written and sets the reference; shuffling happens after each
    // comparison.
    for (int round = 0; round < 6; ++round) {
        const std::string text = "unit=mm\ngearbox=" + joined(settings) +
                                 "\ngears=" + joined(gears) +
                                 "\nspindle_gears=" + joined(spindles) + "\ngearbox_pair=30,45\n";
        SCOPED_TRACE(text);
        const std::string trains =
            trainsOf(readOrFail(text), 2, mpq_class(127, 100), mpq_class(1, 1000));
        if (round == 0)
            first = trains;
        EXPECT_EQ(trains, first);
        std::ranges::shuffle(gears, random);
        std::ranges::shuffle(spindles, random);
        std::ranges::shuffle(settings, random);
    }
    // At least one train must be found, or the comparison would pass trivially.
    EXPECT_NE(first, "");
}

TEST(SearchSpace, DecodesTheBoxesIntoExactNumbers) {
    // 19 TPI on a millimetre lathe is 127/95 mm exactly; the box holds a rounded decimal.
    const SearchSpace space = spaceOf(
        readOrFail(
            "unit=mm\ngearbox=19tpi, 1.5, 1.5mm\ngears=20, 40x3\nspindle_gears=change_gears\n"
            "gearbox_pair=30,45\n"),
        1);
    // 1.5 and 1.5mm are the same value on a millimetre lathe; the setting keeps box 1, the first
    // box that holds it.
    ASSERT_EQ(space.settings.size(), 2u); // 1.5 twice is one setting
    // 25.4/19 = 254/190 = 127/95.
    EXPECT_EQ(space.settings[0].value, mpq_class(127, 95));
    EXPECT_EQ(space.settings[0].box, 0);
    EXPECT_EQ(space.settings[1].value, mpq_class(3, 2));
    EXPECT_EQ(space.settings[1].box, 1);
    // The gearbox pair 30,45 gives 45/30 = 3/2.
    EXPECT_EQ(space.pairFactor, mpq_class(3, 2));
    // With spindle_gears=change_gears, A is one of each distinct tooth count on hand.
    EXPECT_EQ(space.spindleGears, (std::vector<int>{20, 40}));
    EXPECT_EQ(countOf(space, 40), 3);
    EXPECT_TRUE(space.leftOut.empty());
}

TEST(SearchSpace, LeavesOutTheBoxesItCannotSearch) {
    using calc::Text1, calc::Text2, calc::Text5;
    struct Case {
        const char* name;
        std::vector<std::pair<calc::BoxId, std::u16string>> boxes; // all others empty
        bool fixed;
        std::vector<calc::BoxId> leftOut;
        std::vector<int> gears; // the teeth on hand, one entry per gear
        bool settings;          // whether any setting is left
    };
    // Text1(0) and Text1(1) hold the pair and gears start at Text1(2). A gear that is not whole is
    // left out while later gears are still read, but a 0 ends the gears with nothing listed. In
    // fixed mode, a lead-screw gear of 37.5 leaves no setting at all. 1e999 has no exact value, so
    // only the setting 2 remains.
    const Case cases[] = {
        {"a gear and a spindle gear that are not whole",
         {{Text1(0), u"1"},
          {Text1(1), u"1"},
          {Text1(2), u"20"},
          {Text1(3), u"20.5"},
          {Text1(4), u"40"},
          {Text1(5), u"40"},
          {Text2(0), u"1"},
          {Text5(0), u"30.5"},
          {Text5(1), u"30"}},
         false,
         {Text1(3), Text5(0)},
         {20, 40, 40},
         true},
        {"gears up to the first box that is not a positive number",
         {{Text1(0), u"1"},
          {Text1(1), u"1"},
          {Text1(2), u"20"},
          {Text1(3), u"0"},
          {Text1(4), u"40"},
          {Text2(0), u"1"},
          {Text5(0), u"30"}},
         false,
         {},
         {20},
         true},
        {"fixed mode with a lathe's own gear that is not whole",
         {{Text1(0), u"1"},
          {Text1(1), u"37.5"},
          {Text1(2), u"20"},
          {Text2(0), u"1"},
          {Text5(0), u"30"}},
         true,
         {Text1(1)},
         {20},
         false},
        {"a setting too large for an exact reading",
         {{Text1(0), u"1"},
          {Text1(1), u"1"},
          {Text1(2), u"20"},
          {Text2(0), u"1e999"},
          {Text2(1), u"2"},
          {Text5(0), u"30"}},
         false,
         {Text2(0)},
         {20},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lathe::Lathe lathe;
        // Every box starts empty, so only the case's boxes hold text.
        std::ranges::fill(lathe.boxes.text1, u"");
        std::ranges::fill(lathe.boxes.text2, u"");
        std::ranges::fill(lathe.boxes.text5, u"");
        for (const auto& [box, text] : c.boxes)
            lathe.boxes.text(box) = text;
        lathe.boxes.check1 = c.fixed;
        const SearchSpace space = spaceOf(lathe, 1);
        EXPECT_EQ(space.leftOut, c.leftOut);
        std::vector<int> gears;
        // Expands each count into one entry per gear, so that duplicates show.
        for (const lathe::GearCount& gear : space.gears)
            gears.insert(gears.end(), static_cast<std::size_t>(gear.count), gear.teeth);
        EXPECT_EQ(gears, c.gears);
        EXPECT_EQ(!space.settings.empty(), c.settings);
    }
}

} // namespace
} // namespace train_search
