#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "lathe/lathe_file.h"

namespace {

lathe::Lathe readAccepted(std::string_view content) {
    lathe::Lathe lathe;
    const std::optional<form::LineError> error = lathe::readLathe(content, lathe);
    EXPECT_FALSE(error) << error->line << ": " << error->reason;
    return lathe;
}

TEST(LatheFile, ReadsKeysBoxesAndGeometry) {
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
    EXPECT_EQ(lathe.boxes.text4, u"0.01"); // boxes not named keep their design values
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

TEST(LatheFile, FormFileIsALatheWithoutGeometry) {
    const lathe::Lathe lathe = readAccepted("Text3=31.7\nText4=0.0005\nText3=31.75\n");
    EXPECT_EQ(lathe.boxes.text3, u"31.75");
    EXPECT_EQ(lathe.name, "");
    EXPECT_EQ(lathe.unit, lathe::LengthUnit::Millimetre);
    EXPECT_FALSE(lathe.geometry);
}

// The gear size becomes a pitch-circle diameter per tooth in the lathe's own unit.
TEST(LatheFile, GearSizeInTheLathesUnit) {
    struct Case {
        const char* content;
        double module;
    };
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

TEST(LatheFile, RejectsTheFirstBadLine) {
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
        {"name not UTF-8", "name=\xFF", 1, "not valid UTF-8"},
        {"module with a comma", "module=1,5", 1,
         "module takes a number greater than 0, not \"1,5\""},
        {"module 0", "module=0", 1, "module takes a number greater than 0, not \"0\""},
        {"module with a blank", "module= 1.5", 1,
         "module takes a number greater than 0, not \" 1.5\""},
        {"module infinite", "module=1e400", 1,
         "module takes a number greater than 0, not \"1e400\""},
        {"module and diametral pitch", "module=1.5\ndiametral_pitch=16\n", 2,
         "module and diametral_pitch exclude each other"},
        {"stud distance high below low", "stud_distance=120..90", 1,
         "stud_distance takes a length greater than 0, or LOW..HIGH, not \"120..90\""},
        {"stud distance 0", "stud_distance=0", 1,
         "stud_distance takes a length greater than 0, or LOW..HIGH, not \"0\""},
        {"slot open-ended", "banjo_slot=40..", 1,
         "banjo_slot takes LOW..HIGH, lengths of 0 or more with LOW <= HIGH, not \"40..\""},
        {"negative clearance", "stud_clearance=-1", 1,
         "stud_clearance takes a number of 0 or more, not \"-1\""},
        {"backlash as a range", "backlash=0..1", 1,
         "backlash takes a number of 0 or more, not \"0..1\""},
        {"no gear size", "unit=in\nbacklash=0.004\nstud_distance=4\n", 2,
         "the geometry needs module or diametral_pitch"},
        {"no stud distance", "stud_clearance=5\nmodule=1\n", 1, "the geometry needs stud_distance"},
        {"box line after keys", "module=1\nText9=1\n", 2, "unknown control name \"Text9\""},
        {"key with a blank before =", "unit =mm", 1, "unknown control name \"unit \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lathe::Lathe lathe;
        const std::optional<form::LineError> error = lathe::readLathe(c.content, lathe);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->reason, c.reason);
    }
}

} // namespace
