/*
 * Tests the reading of lathe files by readLathe and readLatheValues. Both turn text into a Lathe,
 * whose calc::FormState boxes hold the Text1, Text2, Text3, Text4 and Text5 groups and Check1.
 * Next to the boxes it holds the geometry, gear counts, settings given in another unit or TPI, the
 * thread dial and flags. A failed read gives a LatheError with a line and a reason that describe
 * turns into text. The helpers cut the FormState into the existing pair, change gears, settings
 * and spindle gears, so each test compares a whole group. Other tests cover plateSettings and
 * plateText, gearsBeyondTheBoxes and the kLatheKeys table.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lathe/lathe_file.h"
#include "lathe/lathe_keys.h"
#include "lathe/plate_settings.h"

namespace {

// The lathe of `content`, read as `read` does. The tests of how values fill the boxes read them
// without the keys every lathe file needs, which NeedsTheChangeGearsAndTheSettings tests.
lathe::Lathe readAccepted(std::string_view content,
                          result::Expected<lathe::Lathe, lathe::LatheError> (*read)(
                              std::string_view) = lathe::readLatheValues) {
    // If the read fails, the reason is reported as a failure and a default Lathe is returned, so
    // the calling test goes on and fails on its own checks.
    result::Expected<lathe::Lathe, lathe::LatheError> lathe = read(content);
    if (!lathe) {
        ADD_FAILURE() << lathe::describe(lathe.error());
        return {};
    }
    return std::move(*lathe);
}

using Texts = std::vector<std::u16string>;

// The texts of `count` boxes from `first` on.
Texts boxTexts(const calc::FormState& boxes, calc::BoxId first, int count) {
    // Builds each BoxId from the first box's kind and an index counted up from it.
    Texts texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(boxes.text({first.kind, first.index + i}));
    return texts;
}

// `given` followed by empty texts up to `count`.
Texts padded(Texts given, int count) {
    // Pads with empty texts, or cuts off texts beyond `count`.
    given.resize(static_cast<std::size_t>(count));
    return given;
}

// The change gears are the Text1 boxes after the first two, which existingPair takes.
Texts changeGears(const calc::FormState& boxes) {
    return boxTexts(boxes, calc::Text1(2), calc::kText1Count - 2);
}
Texts existingPair(const calc::FormState& boxes) {
    return boxTexts(boxes, calc::Text1(0), 2);
}
Texts settings(const calc::FormState& boxes) {
    return boxTexts(boxes, calc::Text2(0), calc::kText2Count);
}
Texts spindles(const calc::FormState& boxes) {
    return boxTexts(boxes, calc::Text5(0), calc::kText5Count);
}

TEST(LatheFile, ReadsKeysBoxesAndGeometry) {
    // Mixes a byte order mark, CRLF and LF line ends, a comment, keys and box lines (Text3,
    // Check1) in one file.
    const lathe::Lathe lathe = readAccepted("\xEF\xBB\xBF# a lathe\r\n"
                                            "version=1\r\n"
                                            "name=卓上旋盤 = bench lathe\r\n"
                                            "unit=mm\n"
                                            "Text3=1.25\n"
                                            "Check1=1\n"
                                            "module=1.5\n"
                                            "stud_distance=90..120\n"
                                            "banjo_slot=40..95.5\n"
                                            "stud_clearance=8\n"
                                            "lead_screw_clearance=9.5\n"
                                            "backlash=0.1\n");
    EXPECT_EQ(lathe.name, "卓上旋盤 = bench lathe");
    EXPECT_EQ(lathe.unit, lathe::LengthUnit::Millimetre);
    EXPECT_EQ(lathe.boxes.text3, u"1.25");
    EXPECT_TRUE(lathe.boxes.check1);
    // A lathe file gives the tolerance or leaves it to the user; it never takes the design's.
    EXPECT_EQ(lathe.boxes.text4, u"");
    EXPECT_TRUE(lathe.lacksTolerance);
    EXPECT_FALSE(lathe.lacksPitch);
    // Groups the file does not fill keep their design values.
    EXPECT_EQ(lathe.boxes.text1[3], u"136");
    ASSERT_TRUE(lathe.geometry);
    const lathe::Geometry& g = *lathe.geometry;
    EXPECT_EQ(g.module, 1.5);
    EXPECT_EQ(g.studDistance.low, 90);
    EXPECT_EQ(g.studDistance.high, 120);
    ASSERT_TRUE(g.slot);
    EXPECT_EQ(g.slot->low, 40);
    EXPECT_EQ(g.slot->high, 95.5);
    EXPECT_EQ(g.studClearance, 8);
    EXPECT_EQ(g.leadScrewClearance, 9.5);
    EXPECT_EQ(g.backlash, 0.1);
}

// A banjo that takes two studs: the second stud's reach and the intermediate studs' clearance
// join the geometry; studs= is the lathe's, with or without a geometry.
TEST(LatheFile, ReadsASecondStud) {
    const lathe::Lathe lathe = readAccepted("studs=2\n"
                                            "module=1.5\n"
                                            "stud_distance=120\n"
                                            "banjo_slot=35..80\n"
                                            "second_stud_slot=70..140\n"
                                            "intermediate_stud_clearance=7.5\n");
    EXPECT_EQ(lathe.studs, 2);
    ASSERT_TRUE(lathe.geometry);
    ASSERT_TRUE(lathe.geometry->secondStudSlot);
    EXPECT_EQ(lathe.geometry->secondStudSlot->low, 70);
    EXPECT_EQ(lathe.geometry->secondStudSlot->high, 140);
    EXPECT_EQ(lathe.geometry->intermediateStudClearance, 7.5);
    // With no studs= key, the lathe has one stud.
    EXPECT_EQ(readAccepted("studs=1\n").studs, 1);
    EXPECT_EQ(readAccepted("name=x\n").studs, 1);
    // studs= alone gives no geometry. The geometry needs a gear size and a stud distance.
    EXPECT_FALSE(readAccepted("studs=2\n").geometry);
}

TEST(LatheFile, FormFileIsALatheWithoutGeometry) {
    // Text3 appears twice and its last value wins. A repeated box line is accepted, unlike a
    // repeated key.
    const lathe::Lathe lathe = readAccepted("Text3=31.7\nText4=0.0005\nText3=31.75\n");
    EXPECT_EQ(lathe.boxes.text3, u"31.75");
    EXPECT_EQ(lathe.name, "");
    EXPECT_EQ(lathe.unit, lathe::LengthUnit::Millimetre);
    EXPECT_FALSE(lathe.geometry);
    // A form file keeps the design values under what it names.
    EXPECT_EQ(lathe.boxes.text5[0], u"38");
    // Text4 is given, so the tolerance is not missing.
    EXPECT_FALSE(lathe.lacksTolerance);
}

// A group a lathe file fills at all, by box lines or by keys, holds only what the file gives.
TEST(LatheFile, GroupsFilledPartlyHoldNoDesignValue) {
    const calc::FormState design;
    struct Case {
        std::string_view content;
        Texts pair, gears, settings, spindles; // each the whole group's texts
    };
    // Traces of the cases. In case three, Text1(1) fills only the pair's second box, and Text1(5)
    // is gears box 5 - 2 = 3. With lead_screw=8tpi on an inch lathe, the pair becomes 1, 1 and the
    // one setting becomes 1/8 = 0.125. With spindle_gears=change_gears, the spindle boxes copy the
    // gears.
    const Case cases[] = {
        {"unit=in\nText1(2)=20\nText1(3)=24\nText1(4)=28\nText1(5)=32\nText1(6)=36\n"
         "Text1(7)=40\nText1(8)=44\nText1(9)=48\nText1(10)=52\nText1(11)=56\nText1(12)=60\n"
         "Text1(13)=64\n",
         existingPair(design),
         padded(
             {u"20", u"24", u"28", u"32", u"36", u"40", u"44", u"48", u"52", u"56", u"60", u"64"},
             24),
         settings(design), spindles(design)},
        {"unit=in\nText5(0)=20\nText2(0)=0.125\n", existingPair(design), changeGears(design),
         padded({u"0.125"}, 9), padded({u"20"}, 3)},
        {"name=x\nText1(1)=40\nText1(5)=127\n",
         {u"", u"40"},
         padded({u"", u"", u"", u"127"}, 24),
         settings(design),
         spindles(design)},
        {"lead_screw=8tpi\nunit=in\n",
         {u"1", u"1"},
         changeGears(design),
         padded({u"0.125"}, 9),
         spindles(design)},
        {"gears=20,30\nspindle_gears=change_gears\nText1(0)=20\n",
         {u"20", u""},
         padded({u"20", u"30"}, 24),
         settings(design),
         padded({u"20", u"30"}, 3)},
        // A form file, without keys, keeps today's meaning: design values under what it names.
        {"Text1(2)=20\nText2(0)=1\n", existingPair(design),
         [&] {
             Texts gears = changeGears(design);
             gears[0] = u"20";
             return gears;
         }(),
         [&] {
             Texts pitches = settings(design);
             pitches[0] = u"1";
             return pitches;
         }(),
         spindles(design)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const lathe::Lathe lathe = readAccepted(c.content);
        EXPECT_EQ(existingPair(lathe.boxes), c.pair);
        EXPECT_EQ(changeGears(lathe.boxes), c.gears);
        EXPECT_EQ(settings(lathe.boxes), c.settings);
        EXPECT_EQ(spindles(lathe.boxes), c.spindles);
    }
}

// The machinist's keys fill their groups; TPI and other units become the nearest double's
// shortest text, with the pitch as given kept for exact arithmetic.
TEST(LatheFile, MachinistKeysFillTheirGroups) {
    struct Case {
        std::string_view content;
        Texts pair, gears, settings, spindles; // empty: the design's group
        std::vector<std::pair<int, int>> counts;
        std::size_t givenSettings;
    };
    // Worked conversions. On an inch lathe, 4.5tpi gives 1/4.5 = 0.2222222222222222. On a mm
    // lathe, 8tpi gives 25.4/8 = 3.175 and 0.0625in gives 1.5875. givenSettings counts only the
    // entries written in TPI or in the unit that is not the file's.
    const Case cases[] = {
        {"unit=in\nlead_screw=8tpi", {u"1", u"1"}, {}, padded({u"0.125"}, 9), {}, {}, 1},
        {"lead_screw=1.5", {u"1", u"1"}, {}, padded({u"1.5"}, 9), {}, {}, 0},
        {"unit=in\ngearbox=4tpi, 4.5tpi ,19tpi\ngearbox_pair=20,40",
         {u"20", u"40"},
         {},
         padded({u"0.25", u"0.2222222222222222", u"0.05263157894736842"}, 9),
         {},
         {},
         3},
        {"gearbox=8tpi,0.5mm,1,0.0625in",
         {},
         {},
         padded({u"3.175", u"0.5", u"1", u"1.5875"}, 9),
         {},
         {},
         2},
        {"unit=in\ngearbox=1.5mm", {}, {}, padded({u"0.05905511811023623"}, 9), {}, {}, 1},
        {"gears=20, 20, 40x2, 45,40",
         {},
         padded({u"20", u"40", u"45"}, 24),
         {},
         {},
         {{20, 2}, {40, 3}, {45, 1}},
         0},
        {"spindle_gears=38, 58", {}, {}, {}, padded({u"38", u"58"}, 3), {}, 0},
        {"gears=40,20x2,30,50\nspindle_gears=change_gears",
         {},
         padded({u"40", u"20", u"30", u"50"}, 24),
         {},
         {u"40", u"20", u"30"},
         {{40, 1}, {20, 2}, {30, 1}, {50, 1}},
         0},
    };
    const calc::FormState design;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const lathe::Lathe lathe = readAccepted(c.content);
        EXPECT_EQ(existingPair(lathe.boxes), c.pair.empty() ? existingPair(design) : c.pair);
        EXPECT_EQ(changeGears(lathe.boxes), c.gears.empty() ? changeGears(design) : c.gears);
        EXPECT_EQ(settings(lathe.boxes), c.settings.empty() ? settings(design) : c.settings);
        EXPECT_EQ(spindles(lathe.boxes), c.spindles.empty() ? spindles(design) : c.spindles);
        std::vector<std::pair<int, int>> counts;
        for (const lathe::GearCount& gear : lathe.gearCounts)
            counts.emplace_back(gear.teeth, gear.count);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(lathe.givenSettings.size(), c.givenSettings);
        // Only the case that ends with change_gears sets this flag, and leadScrewOnly is set only
        // in the cases that use a lead_screw= key.
        EXPECT_EQ(lathe.spindleFromChangeGears, c.content.ends_with("change_gears"));
        EXPECT_EQ(lathe.leadScrewOnly, c.content.find("lead_screw=") != std::string_view::npos);
    }
}

// gears= takes every gear the lathe has: the lathe keeps them all, the change-gear boxes the first
// 24, and the calculator, which has only the boxes, is told why it cannot take such a lathe.
TEST(LatheFile, MoreGearsThanTheBoxesHold) {
    // 20 twice, then 21 to 60: 41 distinct tooth counts.
    std::string gears = "gears=20x2";
    for (int teeth = 21; teeth <= 60; ++teeth)
        gears += ", " + std::to_string(teeth);
    const lathe::Lathe many = readAccepted(gears + "\nlead_screw=3mm");
    ASSERT_EQ(many.gearCounts.size(), 41u);
    EXPECT_EQ(many.gearCounts.front().count, 2);
    EXPECT_EQ(many.boxes.text1[2], u"20");
    // Box index 2 holds 20, and each later box holds one tooth more, so box 25 holds 20 + 23 = 43.
    EXPECT_EQ(many.boxes.text1[25], u"43");
    EXPECT_EQ(lathe::gearsBeyondTheBoxes(many),
              "gears gives 41 tooth counts; the calculation has 24 change-gear boxes (the chart "
              "takes them all)");
    // A single tooth count fits the boxes, however many gears of it there are.
    EXPECT_EQ(lathe::gearsBeyondTheBoxes(readAccepted("gears=20x30\nlead_screw=3mm")),
              std::nullopt);
}

TEST(LatheFile, ReadsTheNewGearsRange) {
    // Blanks around the numbers and ".." are accepted in new_gears.
    EXPECT_EQ(readAccepted("gears=20,30\nlead_screw=3mm\nnew_gears= 24 .. 127").newGears,
              std::pair(24, 127));
    EXPECT_EQ(readAccepted("gears=20,30\nlead_screw=3mm").newGears, std::nullopt);
}

// The gear size becomes a pitch-circle diameter per tooth in the lathe's own unit.
TEST(LatheFile, GearSizeInTheLathesUnit) {
    struct Case {
        const char* content;
        double module;
    };
    // Module 2.54 mm on an inch lathe is 2.54/25.4 = 0.1 in. Diametral pitch 16 gives 1/16 =
    // 0.0625 in. Diametral pitch 12.7 on a mm lathe gives 25.4/12.7 = 2 mm.
    const Case cases[] = {
        {"module=2\nstud_distance=100", 2},
        {"unit=in\nmodule=2.54\nstud_distance=4", 0.1},
        {"diametral_pitch=16\nunit=in\nstud_distance=4", 0.0625},
        {"diametral_pitch=12.7\nstud_distance=100", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const lathe::Lathe lathe = readAccepted(c.content);
        ASSERT_TRUE(lathe.geometry);
        EXPECT_DOUBLE_EQ(lathe.geometry->module, c.module);
    }
}

// The thread dial: its gears and marks, and the lead screw's pitch from lead_screw= or, with a
// gearbox, lead_screw_pitch=, as written; none without thread_dial=.
TEST(LatheFile, ReadsTheThreadDial) {
    struct Case {
        const char* name;
        std::string_view content;
        std::optional<lathe::ThreadDial> dial;
    };
    // The lead screw's pitch is kept as the unit and the text as written, "8" in TPI or "1.5" in
    // the file's unit. lead_screw_pitch= without thread_dial= gives no dial.
    const Case cases[] = {
        {"lead screw", "unit=in\nlead_screw=8tpi\nthread_dial=16\ndial_marks=8\n",
         lathe::ThreadDial{{16}, 8, {lathe::PitchUnit::Tpi, "8"}}},
        {"gearbox and several gears",
         "dial_marks= 8\nthread_dial=28, 30,32\ngearbox=1,2\nlead_screw_pitch=1.5\n",
         lathe::ThreadDial{{28, 30, 32}, 8, {lathe::PitchUnit::FileUnit, "1.5"}}},
        {"no dial", "lead_screw=8tpi\n", std::nullopt},
        {"lead screw's pitch alone", "gearbox=1,2\nlead_screw_pitch=6mm\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<lathe::ThreadDial> dial = readAccepted(c.content).threadDial;
        ASSERT_EQ(dial.has_value(), c.dial.has_value());
        if (!dial)
            continue;
        EXPECT_EQ(dial->gears, c.dial->gears);
        EXPECT_EQ(dial->marks, c.dial->marks);
        EXPECT_EQ(dial->leadScrew.unit, c.dial->leadScrew.unit);
        EXPECT_EQ(dial->leadScrew.number, c.dial->leadScrew.number);
    }
}

TEST(LatheFile, RejectsTheFirstBadLine) {
    // A value of 10,000 digits is named by its first 60.
    const std::string tenThousandDigits = "module=" + std::string(10000, '9');
    const std::string firstSixtyDigits =
        "module takes a number greater than 0, not \"" + std::string(60, '9') + "…\"";
    struct Case {
        const char* name;
        std::string_view content;
        int line;
        std::string_view reason;
    };
    const Case cases[] = {
        {"unknown key", "name=x\nmodul=1.5\n", 2, "unknown key \"modul\""},
        {"repeated key", "unit=mm\n# c\nunit=mm\n", 3, "repeated key \"unit\", first on line 1"},
        {"version 2", "version=2", 1,
         "version takes 1, the only format version this program reads, not \"2\""},
        {"unit cm", "unit=cm", 1, "unit takes mm or in, not \"cm\""},
        {"unit in capitals", "unit=MM", 1, "unit takes mm or in, not \"MM\""},
        {"name not UTF-8", "name=\xFF", 1, "name takes UTF-8 text, not \"\\xFF\""},
        {"module with a comma", "module=1,5", 1,
         "module takes a number greater than 0, not \"1,5\""},
        {"module 0", "module=0", 1, "module takes a number greater than 0, not \"0\""},
        {"module with a blank", "module= 1.5", 1,
         "module takes a number greater than 0, not \" 1.5\""},
        {"module infinite", "module=1e400", 1,
         "module takes a number greater than 0, not \"1e400\""},
        {"module of 10000 digits", tenThousandDigits, 1, firstSixtyDigits},
        {"diametral pitch too small for a module", "unit=in\ndiametral_pitch=081e-320", 2,
         "diametral_pitch \"081e-320\" gives no usable tooth size"},
        {"module lost in inches", "module=1e-320", 1,
         "module \"1e-320\" gives no usable tooth size"},
        {"module and diametral pitch", "module=1.5\ndiametral_pitch=16\n", 2,
         "module and diametral_pitch exclude each other"},
        {"stud distance high below low", "stud_distance=120..90", 1,
         "stud_distance takes a length greater than 0, or LOW..HIGH, such as 95, 95mm or "
         "3.5..4.5in, not \"120..90\""},
        {"stud distance 0", "stud_distance=0", 1,
         "stud_distance takes a length greater than 0, or LOW..HIGH, such as 95, 95mm or "
         "3.5..4.5in, not \"0\""},
        {"slot open-ended", "banjo_slot=40..", 1,
         "banjo_slot takes LOW..HIGH, lengths of 0 or more with LOW <= HIGH, such as 38..85 or "
         "1.5..3.5in, not \"40..\""},
        {"negative clearance", "stud_clearance=-1", 1,
         "stud_clearance takes a length of 0 or more, such as 6, 6mm or 0.25in, not \"-1\""},
        {"backlash as a range", "backlash=0..1", 1,
         "backlash takes a length of 0 or more, such as 6, 6mm or 0.25in, not \"0..1\""},
        {"clearance in cm", "lead_screw_clearance=1cm", 1,
         "lead_screw_clearance takes a length of 0 or more, such as 6, 6mm or 0.25in, not "
         "\"1cm\""},
        {"slot with a unit on its low end alone", "banjo_slot=1in..3", 1,
         "banjo_slot takes LOW..HIGH, lengths of 0 or more with LOW <= HIGH, such as 38..85 or "
         "1.5..3.5in, not \"1in..3\""},
        {"slot in two units", "banjo_slot=40mm..3in", 1,
         "banjo_slot takes LOW..HIGH, lengths of 0 or more with LOW <= HIGH, such as 38..85 or "
         "1.5..3.5in, not \"40mm..3in\""},
        {"stud distance in mm on an inch lathe", "unit=in\nmodule=1\nstud_distance=84", 3,
         "stud_distance 84 in: did you mean 84 mm?"},
        {"stud distance in inches on a mm lathe", "module=1\nstud_distance=3.3", 2,
         "stud_distance 3.3 mm: did you mean 3.3 in?"},
        {"stud distance written in the wrong unit", "module=1\nstud_distance=84in", 2,
         "stud_distance 84 in: did you mean 84 mm?"},
        {"stud distance no lathe has", "module=1\nstud_distance=5000", 2,
         "stud_distance takes lengths from 12.7 mm to 1016 mm on a lathe, not 5000 mm"},
        {"stud distance just under half an inch", "unit=in\nmodule=1\nstud_distance=0.49", 3,
         "stud_distance takes lengths from 0.5 in to 40 in on a lathe, not 0.49 in"},
        {"slot in mm on an inch lathe", "unit=in\nbanjo_slot=1..90\nmodule=1\nstud_distance=4", 2,
         "banjo_slot 90 in: did you mean 90 mm?"},
        {"no gear size", "unit=in\nbacklash=0.004\nstud_distance=4\n", 2,
         "the geometry needs module or diametral_pitch"},
        {"no stud distance", "stud_clearance=5\nmodule=1\n", 1, "the geometry needs stud_distance"},
        {"box line after keys", "module=1\nText9=1\n", 2, "unknown control name \"Text9\""},
        {"key with a blank before =", "unit =mm", 1, "unknown control name \"unit \""},
        {"box line after a key of its group", "gears=20\n# c\nText1(5)=30\n", 3,
         "Text1(5) and gears on line 1 both give the change gears"},
        {"key after a box line of its group", "Text2(0)=1\ngearbox=2mm\n", 2,
         "gearbox and Text2(0) on line 1 both give the settings"},
        {"lead screw and gearbox pair", "lead_screw=8tpi\ngearbox_pair=20,40\n", 2,
         "gearbox_pair and lead_screw on line 1 both give the existing pair"},
        {"lead screw and gearbox", "gearbox=1,2\nlead_screw=8tpi\n", 2,
         "lead_screw and gearbox on line 1 both give the settings"},
        {"gearbox of ten", "gearbox=1,2,3,4,5,6,7,8,9,10", 1,
         "gearbox gives 10 settings; the settings have 9 boxes"},
        {"spindle gears of four", "spindle_gears=20,30,40,50", 1,
         "spindle_gears gives 4 gears; the spindle-side gears have 3 boxes"},
        {"new gears high before low", "new_gears=127..20", 1,
         "new_gears takes LOW..HIGH, tooth counts from 10 to 400 with LOW <= HIGH, such as "
         "20..127, not \"127..20\""},
        {"new gears of 5 teeth", "new_gears=5..100", 1,
         "new_gears takes tooth counts from 10 to 400, not \"5..100\""},
        {"new gears without a range", "new_gears=40", 1,
         "new_gears takes LOW..HIGH, tooth counts from 10 to 400 with LOW <= HIGH, such as "
         "20..127, not \"40\""},
        {"twenty 2-tooth gears", "gears=20, 2x20", 1,
         "gears takes tooth counts from 10 to 400, not \"2x20\"; did you mean 20x2?"},
        {"one tooth", "gears=1, 30", 1, "gears takes tooth counts from 10 to 400, not \"1\""},
        {"five 2-tooth gears", "gears=2x5", 1,
         "gears takes tooth counts from 10 to 400, not \"2x5\""},
        {"401 teeth", "gears=401x2", 1, "gears takes tooth counts from 10 to 400, not \"401x2\""},
        {"spindle gear of 9", "spindle_gears=9", 1,
         "spindle_gears takes tooth counts from 10 to 400, not \"9\""},
        {"gearbox pair of 0", "gearbox_pair=0,40", 1,
         "gearbox_pair takes tooth counts from 10 to 400, not \"0\""},
        {"count of 0", "gears=40x0", 1,
         "gears takes tooth counts, each with xCOUNT when there are more, not \"40x0\""},
        {"tooth count with a point", "gears=40.5", 1,
         "gears takes tooth counts, each with xCOUNT when there are more, not \"40.5\""},
        {"blank in a pitch", "gearbox=8 tpi", 1,
         "gearbox takes a positive number, optionally with mm, in or tpi, not \"8 tpi\""},
        {"pitch of 0 TPI", "lead_screw=0tpi", 1,
         "lead_screw takes a positive number, optionally with mm, in or tpi, not \"0tpi\""},
        {"empty gearbox entry", "gearbox=1,,2", 1,
         "gearbox takes a positive number, optionally with mm, in or tpi, not \"\""},
        {"gearbox pair of one", "gearbox_pair=20", 1,
         "gearbox_pair takes two tooth counts, S,L, not \"20\""},
        {"spindle gear as a word", "spindle_gears=stud", 1,
         "spindle_gears takes tooth counts or change_gears, not \"stud\""},
        {"three studs", "studs=3", 1, "studs takes 1 or 2, not \"3\""},
        {"studs with a blank", "studs= 2", 1, "studs takes 1 or 2, not \" 2\""},
        {"dial gear of 0", "thread_dial=16, 0", 1, "thread_dial takes tooth counts, not \"0\""},
        {"dial marks as a range", "dial_marks=4..8", 1,
         "dial_marks takes a whole number of marks from 1 to 9999, not \"4..8\""},
        {"dial without marks", "lead_screw=8tpi\nthread_dial=16\n", 2,
         "thread_dial needs dial_marks"},
        {"marks without a dial", "lead_screw=8tpi\ndial_marks=8\n", 2,
         "dial_marks needs thread_dial"},
        {"dial without a lead screw's pitch", "gearbox=1,2\ndial_marks=8\nthread_dial=16\n", 3,
         "thread_dial needs lead_screw or lead_screw_pitch"},
        {"lead screw given twice", "lead_screw_pitch=6mm\nlead_screw=8tpi\n", 1,
         "lead_screw and lead_screw_pitch exclude each other"},
        {"lead screw pitch of 0", "lead_screw_pitch=0mm", 1,
         "lead_screw_pitch takes a positive number, optionally with mm, in or tpi, not \"0mm\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full reader is used. Each bad line fails before the check for the keys every lathe
        // file needs.
        const result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(c.content);
        ASSERT_FALSE(lathe);
        EXPECT_EQ(lathe.error().line, c.line);
        EXPECT_EQ(lathe::describe(lathe.error().reason), c.reason);
    }
}

// A file with keys, or with nothing at all, gives the change gears and the settings, by keys or
// box lines; a file of box lines only is a form file.
TEST(LatheFile, NeedsTheChangeGearsAndTheSettings) {
    constexpr std::string_view kNoGears =
        "the lathe file gives no gears=, the change gears on hand";
    constexpr std::string_view kNoSettings =
        "the lathe file gives neither lead_screw= nor gearbox=";
    struct Case {
        std::string_view content;
        std::string_view reason; // empty: read
    };
    // The gears are checked before the settings, so an empty file fails for its gears. A file with
    // a gears= key but no lead_screw= or gearbox= fails for its settings, even when it also has
    // box lines. A file of box lines only reads.
    const Case cases[] = {
        {"", kNoGears},
        {"# a comment\n\n", kNoGears},
        {"unit=in\nlead_screw=8tpi\n", kNoGears},
        {"gears=20, 40\n", kNoSettings},
        {"gears=20, 40\nText3=1\n", kNoSettings},
        {"Text1(2)=20\nname=x\nText2(0)=1\n", ""},
        {"gears=20, 40\nlead_screw=8tpi\n", ""},
        {"gears=20, 40\ngearbox=1, 2\n", ""},
        {"Text3=1\n", ""},
        {"Check1=1\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const result::Expected<lathe::Lathe, lathe::LatheError> lathe = lathe::readLathe(c.content);
        if (c.reason.empty()) {
            EXPECT_TRUE(lathe) << lathe::describe(lathe.error());
            continue;
        }
        ASSERT_FALSE(lathe);
        EXPECT_EQ(lathe.error().line, 0);
        EXPECT_EQ(lathe::describe(lathe.error()), c.reason);
    }
}

// A key read by its grammar says what it takes, for the reasons that refuse a value.
TEST(LatheKeys, EachKeyReadSaysWhatItTakes) {
    // A key that has a reader must say what it takes, so that a refused value has a reason to
    // show.
    for (const lathe::LatheKey& key : lathe::kLatheKeys) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(!key.read || !key.takes.empty());
    }
}

// Every length of the geometry takes mm or in after it and is kept in the file's unit; a bare
// number is in the file's unit. A banjo's figure may lie anywhere from half an inch to 40 in.
TEST(LatheFile, LengthsInEitherUnit) {
    struct Case {
        std::string_view lines;
        lathe::Geometry geometry; // module 1 mm, in the file's unit
    };
    // In case one, a bare stud_distance of 4in becomes 101.6 at both ends of its range, 0.25in
    // becomes 6.35, and 0.004in becomes 0.1016. The limits 0.5..40 in and 12.7..1016 mm are the
    // same lengths, and both are accepted.
    const Case cases[] = {
        {"stud_distance=4in\nbanjo_slot=1..3in\nstud_clearance=0.25in\n"
         "lead_screw_clearance=6mm\nbacklash=0.004in",
         {1, {101.6, 101.6}, lathe::LengthRange{25.4, 76.2}, std::nullopt, 6.35, 6, 0, 0.1016}},
        {"unit=in\nstud_distance=101.6..114.3mm\nbanjo_slot=12.7..25.4mm\nstud_clearance=0.25\n"
         "lead_screw_clearance=6.35mm\nbacklash=0.1016mm",
         {1 / 25.4, {4, 4.5}, lathe::LengthRange{0.5, 1}, std::nullopt, 0.25, 0.25, 0, 0.004}},
        {"unit=in\nstud_distance=0.5..40\nbanjo_slot=0..40",
         {1 / 25.4, {0.5, 40}, lathe::LengthRange{0, 40}, std::nullopt, 0, 0, 0, 0}},
        {"stud_distance=12.7..1016mm", {1, {12.7, 1016}, std::nullopt, std::nullopt, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const lathe::Lathe lathe = readAccepted("module=1\n" + std::string(c.lines));
        ASSERT_TRUE(lathe.geometry);
        const lathe::Geometry& g = *lathe.geometry;
        EXPECT_DOUBLE_EQ(g.module, c.geometry.module);
        EXPECT_DOUBLE_EQ(g.studDistance.low, c.geometry.studDistance.low);
        EXPECT_DOUBLE_EQ(g.studDistance.high, c.geometry.studDistance.high);
        ASSERT_EQ(g.slot.has_value(), c.geometry.slot.has_value());
        if (g.slot) {
            EXPECT_DOUBLE_EQ(g.slot->low, c.geometry.slot->low);
            EXPECT_DOUBLE_EQ(g.slot->high, c.geometry.slot->high);
        }
        EXPECT_DOUBLE_EQ(g.studClearance, c.geometry.studClearance);
        EXPECT_DOUBLE_EQ(g.leadScrewClearance, c.geometry.leadScrewClearance);
        EXPECT_DOUBLE_EQ(g.backlash, c.geometry.backlash);
    }
}

// A setting given in TPI or the other unit keeps its plate's text, as long as its box holds it.
TEST(LatheFile, SettingsAsThePlateGivesThem) {
    // On an inch lathe, only the entries written in TPI or mm keep a plate text. 8tpi is 0.125 in
    // and 1.5mm is 1.5/25.4 in. The bare 0.1 and 0.2in entries are in the file's unit and give
    // none.
    lathe::Lathe lathe = readAccepted("unit=in\ngearbox=8tpi, 1.5mm, 0.1, 0.2in\ngears=20");
    std::vector<std::pair<double, std::string>> shown;
    for (const lathe::PlateSetting& setting : lathe::plateSettings(lathe))
        shown.emplace_back(setting.setting, setting.text);
    EXPECT_EQ(shown, (std::vector<std::pair<double, std::string>>{{0.125, "8 TPI"},
                                                                  {1.5 / 25.4, "1.5 mm"}}));
    const std::vector<lathe::PlateSetting> plates = lathe::plateSettings(lathe);
    EXPECT_EQ(lathe::plateText(plates, 0.125), "8 TPI");
    // plateText looks up a setting by its value, and 0.1 has no plate text.
    EXPECT_EQ(lathe::plateText(plates, 0.1), std::nullopt);
    // Typed over, the box holds a number of its own.
    lathe.boxes.text2[0] = u"0.13";
    EXPECT_EQ(lathe::plateSettings(lathe).size(), 1U);
}

} // namespace
