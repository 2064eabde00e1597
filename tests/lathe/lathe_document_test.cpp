/*
 * Tests LatheDocument, which holds a lathe file's text, shows each LatheField's value through
 * fieldText, rewrites only that field's lines through setFieldText, and reads the whole text
 * through lathe(), which gives either the lathe or an error tied to a field. Helpers load the
 * example files from the examples directory, split text into lines, and find the single block of
 * lines that differs between two texts. With that block, a test can check that one edit touched
 * one line. The tests cover byte-for-byte round trips, kept line ends and byte order marks, box
 * lines versus keys, and errors reported at the field that caused them.
 */
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "form/file_content.h"
#include "lathe/lathe_document.h"

namespace {

using lathe::LatheDocument;
using lathe::LatheField;

// The fields the round-trip test visits on every example. Each field is set to the text it shows,
// then to bad text, then back.
constexpr LatheField kFields[] = {
    LatheField::Name,           LatheField::Unit,
    LatheField::ExistingPair,   LatheField::Gears,
    LatheField::LeadScrew,      LatheField::Gearbox,
    LatheField::SpindleGears,   LatheField::FixedGear,
    LatheField::Module,         LatheField::DiametralPitch,
    LatheField::StudDistance,   LatheField::BanjoSlot,
    LatheField::StudClearance,  LatheField::LeadScrewClearance,
    LatheField::Backlash,       LatheField::Studs,
    LatheField::SecondStudSlot, LatheField::IntermediateStudClearance,
};

// The directory that holds the example files, given by the CHANGEGEAR_EXAMPLES macro.
const std::filesystem::path kExamples = CHANGEGEAR_EXAMPLES;

// Returns an example file's text. If the read fails, it records a test failure that names the file
// and returns an empty string, so the calling test goes on and fails on its own checks.
std::string example(std::string_view name) {
    std::istringstream noInput;
    result::Expected<std::string, form::ReadFailure> content =
        form::readFileContent((kExamples / name).string(), noInput);
    EXPECT_TRUE(content.has_value()) << name;
    return content.value_or("");
}

// Returns the names of the files in the examples directory that have the .lathe extension.
// directory_iterator gives no fixed order, so a test using this list must not depend on the order.
std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".lathe")
            names.push_back(entry.path().filename().string());
    }
    return names;
}

// Splits text on '\n' only, so a '\r' stays at the end of its line. A final '\n' adds no empty
// line, and empty text gives no lines. For example, "a\n\nb\n" gives {"a", "", "b"}.
std::vector<std::string> lines(std::string_view content) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < content.size();) {
        // When no '\n' follows, find returns npos. Taking the minimum with size() makes the last,
        // unterminated line end at the end of the text.
        const std::size_t end = std::min(content.find('\n', start), content.size());
        lines.emplace_back(content.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of one change from `before` to `after`: what lies between their common first and
// last lines.
struct Change {
    std::vector<std::string> removed;
    std::vector<std::string> added;
};

// Skips the lines both texts share at the start, then those they share at the end. The second loop
// stops at `first`, so no line counts as both prefix and suffix. For example, {x, z} against {x,
// w, z} gives first = 1, then lastA = 1 and lastB = 2, so removed is {} and added is {w}.
Change change(std::string_view before, std::string_view after) {
    const std::vector<std::string> a = lines(before);
    const std::vector<std::string> b = lines(after);
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    std::size_t lastA = a.size();
    std::size_t lastB = b.size();
    while (lastA > first && lastB > first && a[lastA - 1] == b[lastB - 1]) {
        --lastA;
        --lastB;
    }
    return {{a.begin() + static_cast<std::ptrdiff_t>(first),
             a.begin() + static_cast<std::ptrdiff_t>(lastA)},
            {b.begin() + static_cast<std::ptrdiff_t>(first),
             b.begin() + static_cast<std::ptrdiff_t>(lastB)}};
}

// Setting a field to what it shows changes nothing; nor does setting it to anything, bad or good,
// and then back.
TEST(LatheDocument, FieldsSetToWhatTheyShowKeepTheExamplesByteForByte) {
    for (const std::string& name : exampleNames()) {
        SCOPED_TRACE(name);
        const std::string content = example(name);
        LatheDocument document(content);
        // The example must read as a lathe before its fields are checked. Otherwise fieldText
        // would be checked on a file that does not read.
        ASSERT_TRUE(document.lathe().has_value());
        for (const LatheField field : kFields) {
            SCOPED_TRACE(static_cast<int>(field));
            const std::string shown = document.fieldText(field);
            document.setFieldText(field, shown);
            EXPECT_EQ(document.content(), content);
            // This text has blanks, a CRLF inside it and values that do not read. It must change
            // the file, and setting the shown text back must restore every byte. So setFieldText
            // may leave no trace of the bad text.
            document.setFieldText(field, " 7, x\r\ny ");
            EXPECT_NE(document.content(), content);
            document.setFieldText(field, shown);
            EXPECT_EQ(document.content(), content);
        }
    }
}

TEST(LatheDocument, BoxLinesShowAsTheKeysWouldGiveThem) {
    // gearbox.lathe gives the lathe by keys, and gearbox-boxes.lathe gives it box by box. Both
    // must show the same text for these fields.
    const LatheDocument keys(example("gearbox.lathe"));
    const LatheDocument boxes(example("gearbox-boxes.lathe"));
    for (const LatheField field :
         {LatheField::Name, LatheField::Unit, LatheField::ExistingPair, LatheField::Gears,
          LatheField::SpindleGears, LatheField::Module, LatheField::BanjoSlot}) {
        SCOPED_TRACE(static_cast<int>(field));
        EXPECT_EQ(boxes.fieldText(field), keys.fieldText(field));
    }
    EXPECT_EQ(boxes.fieldText(LatheField::ExistingPair), "40, 80");
    EXPECT_EQ(boxes.fieldText(LatheField::Gearbox), "0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3");
    EXPECT_EQ(boxes.fieldText(LatheField::FixedGear), "0");
    // The boxes file gives its lathe by gearbox settings, so no lead screw is shown.
    EXPECT_EQ(boxes.fieldText(LatheField::LeadScrew), "");
    // Equal gears are counted wherever their boxes are; a box named twice holds its last text.
    const LatheDocument counted("Text1(2)=24\nText1(3)=20\nText1(5)= 24 \nText1(3)=21\n");
    EXPECT_EQ(counted.fieldText(LatheField::Gears), "24x2, 21");
}

// One value changed, one line changed, added (a new key, at the end) or removed.
TEST(LatheDocument, OneChangeIsOneLine) {
    struct Case {
        std::string_view file;
        LatheField field;
        std::string_view text;
        std::vector<std::string> removed, added;
    };
    // In the boxes file, changing one gear rewrites only that gear's box line. Appending a gear
    // adds the next numbered box, Text1(19). Setting an absent value such as FixedGear adds one
    // line, and emptying a value removes its line.
    const Case cases[] = {
        {"gearbox.lathe",
         LatheField::Name,
         "Bench lathe",
         {"name=Metric bench lathe with a nine-setting gearbox"},
         {"name=Bench lathe"}},
        {"mini-lathe.lathe",
         LatheField::Gears,
         "20x2, 21, 30, 35, 40x2, 45, 50, 55, 57, 60, 65, 80, 24",
         {"gears=20x2, 21, 30, 35, 40x2, 45, 50, 55, 57, 60, 65, 80"},
         {"gears=20x2, 21, 30, 35, 40x2, 45, 50, 55, 57, 60, 65, 80, 24"}},
        {"single-setting.lathe",
         LatheField::Backlash,
         "0.005",
         {"backlash=0.004"},
         {"backlash=0.005"}},
        {"single-setting.lathe", LatheField::FixedGear, "1", {}, {"Check1=1"}},
        {"single-setting.lathe", LatheField::BanjoSlot, "", {"banjo_slot=1.6..3.9"}, {}},
        {"gearbox-boxes.lathe",
         LatheField::Gears,
         "20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 72, 75, 80, 90, 100, 120",
         {"Text1(18)=127"},
         {"Text1(18)=120"}},
        {"gearbox-boxes.lathe",
         LatheField::Gears,
         "20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 72, 75, 80, 90, 100, 127, 24",
         {},
         {"Text1(19)=24"}},
        {"gearbox-boxes.lathe",
         LatheField::ExistingPair,
         "40, 60",
         {"Text1(1)=80"},
         {"Text1(1)=60"}},
        {"gearbox-boxes.lathe",
         LatheField::Gearbox,
         "0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3.5",
         {"Text2(8)=3"},
         {"Text2(8)=3.5"}},
        {"gearbox-boxes.lathe", LatheField::SpindleGears, "40, 30, 20", {}, {"Text5(2)=20"}},
        {"gearbox-boxes.lathe", LatheField::FixedGear, "1", {"Check1=0"}, {"Check1=1"}},
    };
    // For each case: the edit must differ from the file by the expected lines only, the document
    // must still read, and the field must show exactly the text that was set.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::string(c.text));
        const std::string before = example(c.file);
        LatheDocument document(before);
        document.setFieldText(c.field, c.text);
        const Change changed = change(before, document.content());
        EXPECT_EQ(changed.removed, c.removed);
        EXPECT_EQ(changed.added, c.added);
        ASSERT_TRUE(document.lathe().has_value())
            << lathe::describe(document.lathe().error().error);
        EXPECT_EQ(document.fieldText(c.field), c.text);
    }
}

// The same edits on the lathe given by keys and given box by box: the boxes file stays boxes and
// both read as the same boxes.
TEST(LatheDocument, BoxLinesStayBoxLinesAndReadAsTheKeys) {
    LatheDocument keys(example("gearbox.lathe"));
    LatheDocument boxes(example("gearbox-boxes.lathe"));
    // The same three edits on both documents: a gear appended, the last gearbox setting changed,
    // and a spindle gear added.
    const auto edit = [](LatheDocument& document) {
        document.setFieldText(LatheField::Gears, document.fieldText(LatheField::Gears) + ", 24");
        document.setFieldText(LatheField::Gearbox, "0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3.5");
        document.setFieldText(LatheField::SpindleGears, "40, 30, 20");
    };
    edit(keys);
    edit(boxes);
    const std::string content = boxes.content();
    // The boxes file must not gain keys for the groups it gives by box lines.
    for (const std::string_view key : {"\ngears=", "\ngearbox=", "\nspindle_gears="})
        EXPECT_EQ(content.find(key), std::string::npos) << key;
    // The new gear's box goes directly after its group's last box, ahead of the comment line that
    // follows the group.
    EXPECT_NE(content.find("\nText1(18)=127\nText1(19)=24\n#"), std::string::npos);
    const auto keysLathe = keys.lathe();
    const auto boxesLathe = boxes.lathe();
    ASSERT_TRUE(keysLathe.has_value());
    ASSERT_TRUE(boxesLathe.has_value());
    // The boxes file names the pitch and tolerance too, which the key file leaves to the user.
    calc::FormState boxesState = boxesLathe->boxes;
    boxesState.text3 = keysLathe->boxes.text3;
    boxesState.text4 = keysLathe->boxes.text4;
    const calc::FormState& keysState = keysLathe->boxes;
    // With the pitch and tolerance made equal, each remaining box group and the check box must
    // match.
    EXPECT_EQ(boxesState.text1, keysState.text1);
    EXPECT_EQ(boxesState.text2, keysState.text2);
    EXPECT_EQ(boxesState.text5, keysState.text5);
    EXPECT_EQ(boxesState.check1, keysState.check1);
}

// More gears than the change-gear boxes hold: a file given box by box takes them as gears=, which
// holds them all, in place of its box lines.
TEST(LatheDocument, MoreGearsThanBoxesBecomeAKey) {
    LatheDocument document(example("gearbox-boxes.lathe"));
    // The gears are 20, then 21 to 44: 25 distinct tooth counts, each one gear. That is more than
    // the change-gear boxes hold, so the text must become a gears= key.
    std::string gears = "20";
    for (int teeth = 21; teeth < 45; ++teeth)
        gears += ", " + std::to_string(teeth);
    document.setFieldText(LatheField::Gears, gears);
    EXPECT_NE(document.content().find("\ngears=" + gears + "\n"), std::string::npos);
    // Text1(3) is one of the old box lines, and it must be gone once the key replaces the group.
    EXPECT_EQ(document.content().find("\nText1(3)="), std::string::npos);
    const auto read = document.lathe();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->gearCounts.size(), 25u);
}

// Line ends, byte order mark, final newline, box groups and typed text, byte for byte.
TEST(LatheDocument, WritesOnlyTheFieldsLines) {
    struct Case {
        std::string_view name;
        std::string_view content;
        LatheField field;
        std::string_view text;
        std::string_view written;
    };
    // Cases worth tracing. When a new key follows a last line that ends with a lone CR, that CR
    // stays and the new line takes the first line's CRLF. A new key in an empty file ends with
    // '\n'. Removing the last line keeps the blank line before it. Writing a name that appears
    // twice leaves a single line.
    const Case cases[] = {
        {"crlf_bom_no_final_newline", "\xEF\xBB\xBFname=A\r\n# c\r\nunit=mm", LatheField::Name, "B",
         "\xEF\xBB\xBFname=B\r\n# c\r\nunit=mm"},
        {"new_key_at_the_end", "name=A\r\nunit=mm", LatheField::Module, "1",
         "name=A\r\nunit=mm\r\nmodule=1"},
        {"new_key_after_a_last_line_ended_by_cr", "name=A\r\nmodule=1\r", LatheField::Backlash,
         "0.1", "name=A\r\nmodule=1\rbacklash=0.1\r\n"},
        {"old_mac_line_ends", "name=A\r# c\rmodule=1\r", LatheField::Module, "2",
         "name=A\r# c\rmodule=2\r"},
        {"new_key_in_an_old_mac_file", "name=A\runit=mm", LatheField::Module, "1",
         "name=A\runit=mm\rmodule=1"},
        {"mixed_ends_each_kept", "name=A\n# c\r\nunit=mm\rmodule=1\n\r", LatheField::Module, "2",
         "name=A\n# c\r\nunit=mm\rmodule=2\n\r"},
        {"new_key_in_a_mixed_file_ends_as_the_first_line", "name=A\r\nunit=mm\r",
         LatheField::Module, "1", "name=A\r\nunit=mm\rmodule=1\r\n"},
        {"mixed_ends_removed_line", "name=A\r\nmodule=1\r# c\n", LatheField::Module, "",
         "name=A\r\n# c\n"},
        // The CR and LF that would meet would read as one CRLF end, and the blank line would go.
        {"blank_line_kept_after_a_lone_cr", "name=A\rmodule=1\n\n", LatheField::Module, "",
         "name=A\r\r\n"},
        {"new_key_in_a_new_file", "", LatheField::Name, "卓上旋盤 = bench lathe",
         "name=卓上旋盤 = bench lathe\n"},
        {"removed", "name=A\nmodule=1\n# end\n", LatheField::Module, "", "name=A\n# end\n"},
        {"removed_last_line", "name=A\nmodule=1", LatheField::Module, "", "name=A"},
        {"removed_last_line_after_a_blank_one", "name=A\n\nmodule=1", LatheField::Module, "",
         "name=A\n\n"},
        {"removed_box_group", "Text1(0)=40\n# pair\nText1(1)=80\nunit=mm\n",
         LatheField::ExistingPair, "", "# pair\nunit=mm\n"},
        {"typed_text_trimmed_to_one_line", "name=A\n", LatheField::Name, " \tBench\r\n\nlathe\n ",
         "name=Bench lathe\n"},
        {"fixed_gear_added", "unit=in\n", LatheField::FixedGear, "1", "unit=in\nCheck1=1\n"},
        {"fixed_gear_removed", "Check1=1\nunit=in\n", LatheField::FixedGear, "", "unit=in\n"},
        {"counts_expanded_after_the_group", "Text1(2)=20\nname=A\n", LatheField::Gears, "20, 24x2",
         "Text1(2)=20\nText1(3)=24\nText1(4)=24\nname=A\n"},
        {"boxes_beyond_the_value_removed", "Text1(2)=20\nText1(3)=24\n#\nText1(4)=30\n",
         LatheField::Gears, "20, 30", "Text1(2)=20\nText1(3)=30\n#\n"},
        {"unchanged_box_kept_as_written", "Text1(2)= 20\nText1(3)=24\n", LatheField::Gears,
         "20, 30", "Text1(2)= 20\nText1(3)=30\n"},
        {"setting_in_the_file_unit_as_a_box", "unit=mm\nText2(0)=1\nText2(1)=2\n",
         LatheField::Gearbox, "1, 1.5mm", "unit=mm\nText2(0)=1\nText2(1)=1.5\n"},
        {"setting_in_tpi_by_key", "unit=mm\nText2(0)=1\nText2(1)=2\n", LatheField::Gearbox,
         "1, 8tpi", "unit=mm\ngearbox=1, 8tpi\n"},
        {"spindle_from_change_gears_by_key", "Text5(0)=20\n", LatheField::SpindleGears,
         "change_gears", "spindle_gears=change_gears\n"},
        {"more_gears_than_boxes_by_key", "Text1(2)=20\n", LatheField::Gears, "20x30",
         "gears=20x30\n"},
        {"repeated_key_once", "name=A\nname=B\n", LatheField::Name, "C", "name=C\n"},
    };
    // Each case builds a document from raw text, sets one field and compares the whole output byte
    // for byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LatheDocument document(c.content);
        document.setFieldText(c.field, c.text);
        EXPECT_EQ(document.content(), c.written);
    }
}

// Every line end ends a line: a file with old Mac or mixed line ends reads as its lines, its
// faults by their line numbers.
TEST(LatheDocument, ReadsEveryLineEndAsOne) {
    const auto read =
        LatheDocument("name=A\r\runit=in\n# c\r\ngears=20x2, 30\rlead_screw=8tpi\r").lathe();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "A");
    EXPECT_EQ(read->unit, lathe::LengthUnit::Inch);
    EXPECT_EQ(read->boxes.text1[3], u"30");
    const auto bad = LatheDocument("name=A\r\r# c\nmodule=x\r\nunit=in").lathe();
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().field, LatheField::Module);
    EXPECT_EQ(bad.error().error.line, 4);
}

// A value that does not read is the reader's reason at the field; the other lines stay.
TEST(LatheDocument, BadValueIsTheReadersReasonAtTheField) {
    struct Case {
        std::string_view file;
        LatheField field;
        std::string text;
        std::optional<LatheField> at;
        std::string reason;
    };
    // The last case empties the module, yet the fault is placed at the StudDistance field, whose
    // geometry then lacks a gear size.
    const Case cases[] = {
        {"gearbox.lathe", LatheField::Gears, "20, abc", LatheField::Gears,
         "gears takes tooth counts, each with xCOUNT when there are more, not \"abc\""},
        {"gearbox-boxes.lathe", LatheField::Gears, "20, abc", LatheField::Gears,
         "gears takes tooth counts, each with xCOUNT when there are more, not \"abc\""},
        {"gearbox-boxes.lathe", LatheField::ExistingPair, "40", LatheField::ExistingPair,
         "gearbox_pair takes two tooth counts, S,L, not \"40\""},
        {"gearbox.lathe", LatheField::LeadScrew, "1.5", LatheField::LeadScrew,
         "lead_screw and gearbox on line 10 both give the settings"},
        {"gearbox-boxes.lathe", LatheField::LeadScrew, "1.5", LatheField::LeadScrew,
         "lead_screw and Text2(0) on line 30 both give the settings"},
        {"gearbox-boxes.lathe", LatheField::FixedGear, "2", LatheField::FixedGear,
         "Check1 takes 0 or 1, not \"2\""},
        {"single-setting.lathe", LatheField::Unit, "cm", LatheField::Unit,
         "unit takes mm or in, not \"cm\""},
        {"single-setting.lathe", LatheField::Name, "\xFF", LatheField::Name,
         "name takes UTF-8 text, not \"\\xFF\""},
        {"gearbox.lathe", LatheField::Gears, "2x20", LatheField::Gears,
         "gears takes tooth counts from 10 to 400, not \"2x20\"; did you mean 20x2?"},
        {"gearbox.lathe", LatheField::StudDistance, "84in", LatheField::StudDistance,
         "stud_distance 84 in: did you mean 84 mm?"},
        // A field the file needs, emptied, is at fault though no line is.
        {"gearbox.lathe", LatheField::Gears, "", LatheField::Gears,
         "the lathe file gives no gears=, the change gears on hand"},
        {"gearbox.lathe", LatheField::Gearbox, "", LatheField::Gearbox,
         "the lathe file gives neither lead_screw= nor gearbox="},
        {"mini-lathe.lathe", LatheField::Module, "", LatheField::StudDistance,
         "the geometry needs module or diametral_pitch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const std::string before = example(c.file);
        LatheDocument document(before);
        // The shown text is kept so the field can be set back once the failure is checked.
        const std::string shown = document.fieldText(c.field);
        document.setFieldText(c.field, c.text);
        const auto read = document.lathe();
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().field, c.at);
        EXPECT_EQ(lathe::describe(read.error().error.reason), c.reason);
        // Only the field's lines changed: setting it back gives the file again.
        const Change changed = change(before, document.content());
        // The edit adds at most one line, so a failing value still touches only its own field's
        // lines.
        EXPECT_LE(changed.added.size(), 1U);
        // The restore check runs only for cases that set non-empty text.
        if (c.text.empty())
            continue;
        document.setFieldText(c.field, shown);
        EXPECT_EQ(document.content(), before);
    }
    // A line that is no field's.
    const auto read = LatheDocument("version=2\nname=A\n").lathe();
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().field, std::nullopt);
    EXPECT_EQ(read.error().error.line, 1);
}

} // namespace
