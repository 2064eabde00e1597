/*
 * Checks that lathe::faultOf turns a lathe document that fails to read into a FieldFault naming
 * the field, the kind of fault, the value at fault and a limit. Each case appends its line to
 * three lines that read, and the document must fail. The error from lathe() is then handed, with
 * the same document, to faultOf.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lathe/field_fault.h"
#include "lathe/lathe_document.h"

namespace {

using lathe::FaultKind;
using lathe::LatheField;

// A lathe that reads, to which each case adds a line.
constexpr char kLathe[] = "unit=mm\nlead_screw=3mm\ngears=20, 30, 40, 60\n";

// One expected fault; limit stays 0 except where a count is exceeded or unmet, as 2 for a pair and
// 3 for the spindle gears.
struct FaultCase {
    std::string line;
    std::optional<LatheField> field;
    FaultKind kind;
    std::string value;
    int limit = 0;
};

TEST(FieldFault, NamesTheFieldTheKindAndTheValueAtFault) {
    const std::vector<FaultCase> cases = {
        // The entry of a list that does not read, not the list.
        {"spindle_gears=20, 2q, 40", LatheField::SpindleGears, FaultKind::Unreadable, "2q"},
        {"gearbox_pair=40, 8o", LatheField::ExistingPair, FaultKind::Unreadable, "8o"},
        {"gearbox_pair=40, 20x2", LatheField::ExistingPair, FaultKind::Unreadable, "20x2"},
        {"gearbox_pair=40", LatheField::ExistingPair, FaultKind::NotAPair, "40", 2},
        {"spindle_gears=20, 30, 40, 50", LatheField::SpindleGears, FaultKind::TooMany,
         "20, 30, 40, 50", 3},
        {"backlash=-1", LatheField::Backlash, FaultKind::Unreadable, "-1"},
        {"name=\xff", LatheField::Name, FaultKind::Unreadable, "\xff"},
        // Values that read alone and not with the others.
        {"module=1\ndiametral_pitch=24\nstud_distance=90", LatheField::DiametralPitch,
         FaultKind::ToothSizeTwice, "24"},
        {"stud_distance=90", LatheField::StudDistance, FaultKind::NeedsToothSize, "90"},
        {"module=1", LatheField::Module, FaultKind::NeedsStudDistance, "1"},
        // No field's: the line itself.
        {"pitch=2", std::nullopt, FaultKind::Line, "pitch=2"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.line);
        const lathe::LatheDocument document(kLathe + c.line + "\n");
        const auto read = document.lathe();
        ASSERT_FALSE(read.has_value());
        // faultOf gets the document as well as the error, which alone does not give the FieldFault
        // compared below.
        const lathe::FieldFault fault = lathe::faultOf(document, read.error());
        EXPECT_EQ(fault.field, c.field);
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_EQ(fault.value, c.value);
        EXPECT_EQ(fault.limit, c.limit);
        EXPECT_EQ(fault.line, c.field ? 0 : 4);
    }
}

} // namespace
