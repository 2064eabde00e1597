/*
 * Checks the built-in thread series table. Each series is found by name through findSeries, has
 * its expected row count and has no repeated designation. Sample rows carry the pitch kind and
 * number given in the standards.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "chart/series.h"

namespace chart {
namespace {

struct SeriesCase {
    const char* name;
    std::size_t rows;
};

// Row counts per series, keyed by the names findSeries accepts.
TEST(Series, EveryBuiltInSeriesAndItsRowCount) {
    const SeriesCase cases[] = {
        {"metric-coarse", 33},
        {"metric-fine", 24},
        {"unc", 33},
        {"unf", 24},
        {"unef", 25},
        {"8-un", 24},
        {"bsw", 30},
        {"bsf", 21},
        {"bsp", 24},
        {"npt", 16},
        {"ba", 17},
        {"me", 2},
        {"tr", 23},
        {"acme", 23},
        {"module", 13},
        {"dp", 13},
    };
    // The size check means the case list must name every built-in series, so adding a series needs
    // a row here as well.
    ASSERT_EQ(builtInSeries().size(), std::size(cases));
    for (const SeriesCase& c : cases) {
        const Series* series = findSeries(c.name);
        ASSERT_TRUE(series) << c.name;
        EXPECT_EQ(series->threads.size(), c.rows) << c.name;
        // set::insert returns false for a designation already seen, which fails the duplicate
        // check within one series.
        std::set<std::string_view> designations;
        for (const SeriesThread& thread : series->threads)
            EXPECT_TRUE(designations.insert(thread.designation).second) << thread.designation;
    }
    // findSeries looks up series names, so a thread designation such as M10 finds nothing.
    EXPECT_EQ(findSeries("M10"), nullptr);
}

// number holds the pitch as text, so 0 BA is checked against "1.0" as written.
struct CheckValue {
    const char* series;
    const char* designation;
    PitchKind kind;
    const char* number;
};

// Values from the standards' tables.
TEST(Series, CheckValues) {
    const CheckValue cases[] = {
        {"metric-coarse", "M10", PitchKind::Millimetre, "1.5"},
        {"metric-coarse", "M1", PitchKind::Millimetre, "0.25"},
        {"metric-coarse", "M64", PitchKind::Millimetre, "6"},
        {"metric-fine", "M12x1.25", PitchKind::Millimetre, "1.25"},
        {"unc", "1/2-13 UNC", PitchKind::Tpi, "13"},
        {"unc", "2-4 1/2 UNC", PitchKind::Tpi, "4.5"},
        {"unf", "1/4-28 UNF", PitchKind::Tpi, "28"},
        {"unef", "1/2-28 UNEF", PitchKind::Tpi, "28"},
        {"8-un", "2-8 UN", PitchKind::Tpi, "8"},
        {"bsw", "1/2 BSW", PitchKind::Tpi, "12"},
        {"bsf", "1/2 BSF", PitchKind::Tpi, "16"},
        {"bsp", "G 1/2", PitchKind::Tpi, "14"},
        {"bsp", "G 1", PitchKind::Tpi, "11"},
        {"npt", "1/2-14 NPT", PitchKind::Tpi, "14"},
        {"npt", "1-11 1/2 NPT", PitchKind::Tpi, "11.5"},
        {"ba", "2 BA", PitchKind::Millimetre, "0.81"},
        {"ba", "0 BA", PitchKind::Millimetre, "1.0"},
        {"ba", "16 BA", PitchKind::Millimetre, "0.19"},
        {"me", "ME 40 TPI", PitchKind::Tpi, "40"},
        {"tr", "Tr20x4", PitchKind::Millimetre, "4"},
        {"acme", "1/2-10 ACME", PitchKind::Tpi, "10"},
        {"module", "m1.5", PitchKind::Module, "1.5"},
        {"dp", "24 DP", PitchKind::DiametralPitch, "24"},
    };
    for (const CheckValue& c : cases) {
        const Series* series = findSeries(c.series);
        ASSERT_TRUE(series) << c.series;
        // A plain scan for the designation; the first test already checked uniqueness, so at most
        // one row matches.
        const SeriesThread* found = nullptr;
        for (const SeriesThread& thread : series->threads)
            if (thread.designation == c.designation)
                found = &thread;
        ASSERT_TRUE(found) << c.designation;
        EXPECT_EQ(found->kind, c.kind) << c.designation;
        EXPECT_EQ(found->number, c.number) << c.designation;
    }
}

} // namespace
} // namespace chart
