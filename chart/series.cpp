/*
 * Holds the built-in thread tables a chart can print and the list of series that names and titles
 * them in two languages. Each table is a constexpr array of designations, each with its pitch kind
 * and its number as a decimal string. builtInSeries hands out the whole list and findSeries looks
 * one series up by its command-line name; both return views into static arrays, so the results
 * stay valid for the whole program. The metric coarse table runs from M1 to M64 by rising
 * diameter, and its pitch never falls along it.
 */
#include "chart/series.h"

namespace chart {
namespace {
// Pitches as the standards give them: inch threads in TPI, BA in the rounded millimetres of
// the tables (0.9^n rounded to two decimals), module and DP worms by their module or DP.
constexpr SeriesThread kMetricCoarse[] = {
    {"M1", PitchKind::Millimetre, "0.25"},   {"M1.2", PitchKind::Millimetre, "0.25"},
    {"M1.4", PitchKind::Millimetre, "0.3"},  {"M1.6", PitchKind::Millimetre, "0.35"},
    {"M1.8", PitchKind::Millimetre, "0.35"}, {"M2", PitchKind::Millimetre, "0.4"},
    {"M2.5", PitchKind::Millimetre, "0.45"}, {"M3", PitchKind::Millimetre, "0.5"},
    {"M3.5", PitchKind::Millimetre, "0.6"},  {"M4", PitchKind::Millimetre, "0.7"},
    {"M5", PitchKind::Millimetre, "0.8"},    {"M6", PitchKind::Millimetre, "1"},
    {"M8", PitchKind::Millimetre, "1.25"},   {"M10", PitchKind::Millimetre, "1.5"},
    {"M12", PitchKind::Millimetre, "1.75"},  {"M14", PitchKind::Millimetre, "2"},
    {"M16", PitchKind::Millimetre, "2"},     {"M18", PitchKind::Millimetre, "2.5"},
    {"M20", PitchKind::Millimetre, "2.5"},   {"M22", PitchKind::Millimetre, "2.5"},
    {"M24", PitchKind::Millimetre, "3"},     {"M27", PitchKind::Millimetre, "3"},
    {"M30", PitchKind::Millimetre, "3.5"},   {"M33", PitchKind::Millimetre, "3.5"},
    {"M36", PitchKind::Millimetre, "4"},     {"M39", PitchKind::Millimetre, "4"},
    {"M42", PitchKind::Millimetre, "4.5"},   {"M45", PitchKind::Millimetre, "4.5"},
    {"M48", PitchKind::Millimetre, "5"},     {"M52", PitchKind::Millimetre, "5"},
    {"M56", PitchKind::Millimetre, "5.5"},   {"M60", PitchKind::Millimetre, "5.5"},
    {"M64", PitchKind::Millimetre, "6"},
};

constexpr SeriesThread kMetricFine[] = {
    {"M8x1", PitchKind::Millimetre, "1"},        {"M10x1.25", PitchKind::Millimetre, "1.25"},
    {"M10x1", PitchKind::Millimetre, "1"},       {"M12x1.5", PitchKind::Millimetre, "1.5"},
    {"M12x1.25", PitchKind::Millimetre, "1.25"}, {"M14x1.5", PitchKind::Millimetre, "1.5"},
    {"M16x1.5", PitchKind::Millimetre, "1.5"},   {"M18x1.5", PitchKind::Millimetre, "1.5"},
    {"M20x2", PitchKind::Millimetre, "2"},       {"M20x1.5", PitchKind::Millimetre, "1.5"},
    {"M22x1.5", PitchKind::Millimetre, "1.5"},   {"M24x2", PitchKind::Millimetre, "2"},
    {"M27x2", PitchKind::Millimetre, "2"},       {"M30x2", PitchKind::Millimetre, "2"},
    {"M33x2", PitchKind::Millimetre, "2"},       {"M36x3", PitchKind::Millimetre, "3"},
    {"M39x3", PitchKind::Millimetre, "3"},       {"M42x3", PitchKind::Millimetre, "3"},
    {"M45x3", PitchKind::Millimetre, "3"},       {"M48x3", PitchKind::Millimetre, "3"},
    {"M52x4", PitchKind::Millimetre, "4"},       {"M56x4", PitchKind::Millimetre, "4"},
    {"M60x4", PitchKind::Millimetre, "4"},       {"M64x4", PitchKind::Millimetre, "4"},
};

// Unified coarse: the number is the TPI after the dash, and the lead in millimetres is 25.4 over
// it; #1-64 gives 25.4/64 = 0.396875 and 1/4-20 gives 1.27. A mixed-number TPI such as 4 1/2 is
// written "4.5", whose lead 25.4/4.5 = 5.6444… has no finite decimal.
constexpr SeriesThread kUnc[] = {
    {"#1-64 UNC", PitchKind::Tpi, "64"},    {"#2-56 UNC", PitchKind::Tpi, "56"},
    {"#3-48 UNC", PitchKind::Tpi, "48"},    {"#4-40 UNC", PitchKind::Tpi, "40"},
    {"#5-40 UNC", PitchKind::Tpi, "40"},    {"#6-32 UNC", PitchKind::Tpi, "32"},
    {"#8-32 UNC", PitchKind::Tpi, "32"},    {"#10-24 UNC", PitchKind::Tpi, "24"},
    {"#12-24 UNC", PitchKind::Tpi, "24"},   {"1/4-20 UNC", PitchKind::Tpi, "20"},
    {"5/16-18 UNC", PitchKind::Tpi, "18"},  {"3/8-16 UNC", PitchKind::Tpi, "16"},
    {"7/16-14 UNC", PitchKind::Tpi, "14"},  {"1/2-13 UNC", PitchKind::Tpi, "13"},
    {"9/16-12 UNC", PitchKind::Tpi, "12"},  {"5/8-11 UNC", PitchKind::Tpi, "11"},
    {"3/4-10 UNC", PitchKind::Tpi, "10"},   {"7/8-9 UNC", PitchKind::Tpi, "9"},
    {"1-8 UNC", PitchKind::Tpi, "8"},       {"1 1/8-7 UNC", PitchKind::Tpi, "7"},
    {"1 1/4-7 UNC", PitchKind::Tpi, "7"},   {"1 3/8-6 UNC", PitchKind::Tpi, "6"},
    {"1 1/2-6 UNC", PitchKind::Tpi, "6"},   {"1 3/4-5 UNC", PitchKind::Tpi, "5"},
    {"2-4 1/2 UNC", PitchKind::Tpi, "4.5"}, {"2 1/4-4 1/2 UNC", PitchKind::Tpi, "4.5"},
    {"2 1/2-4 UNC", PitchKind::Tpi, "4"},   {"2 3/4-4 UNC", PitchKind::Tpi, "4"},
    {"3-4 UNC", PitchKind::Tpi, "4"},       {"3 1/4-4 UNC", PitchKind::Tpi, "4"},
    {"3 1/2-4 UNC", PitchKind::Tpi, "4"},   {"3 3/4-4 UNC", PitchKind::Tpi, "4"},
    {"4-4 UNC", PitchKind::Tpi, "4"},
};

// Unified fine, from #0-80 to 1 1/2-12, each number matching the TPI in its designation. The five
// largest sizes share 12 TPI, a lead of 25.4/12 = 2.11666… mm.
constexpr SeriesThread kUnf[] = {
    {"#0-80 UNF", PitchKind::Tpi, "80"},    {"#1-72 UNF", PitchKind::Tpi, "72"},
    {"#2-64 UNF", PitchKind::Tpi, "64"},    {"#3-56 UNF", PitchKind::Tpi, "56"},
    {"#4-48 UNF", PitchKind::Tpi, "48"},    {"#5-44 UNF", PitchKind::Tpi, "44"},
    {"#6-40 UNF", PitchKind::Tpi, "40"},    {"#8-36 UNF", PitchKind::Tpi, "36"},
    {"#10-32 UNF", PitchKind::Tpi, "32"},   {"#12-28 UNF", PitchKind::Tpi, "28"},
    {"1/4-28 UNF", PitchKind::Tpi, "28"},   {"5/16-24 UNF", PitchKind::Tpi, "24"},
    {"3/8-24 UNF", PitchKind::Tpi, "24"},   {"7/16-20 UNF", PitchKind::Tpi, "20"},
    {"1/2-20 UNF", PitchKind::Tpi, "20"},   {"9/16-18 UNF", PitchKind::Tpi, "18"},
    {"5/8-18 UNF", PitchKind::Tpi, "18"},   {"3/4-16 UNF", PitchKind::Tpi, "16"},
    {"7/8-14 UNF", PitchKind::Tpi, "14"},   {"1-12 UNF", PitchKind::Tpi, "12"},
    {"1 1/8-12 UNF", PitchKind::Tpi, "12"}, {"1 1/4-12 UNF", PitchKind::Tpi, "12"},
    {"1 3/8-12 UNF", PitchKind::Tpi, "12"}, {"1 1/2-12 UNF", PitchKind::Tpi, "12"},
};

// Unified extra fine, in consecutive sixteenths from 1/4 inch upward after #12; the TPI falls in
// steps 32, 28, 24, 20, 18 as the size grows.
constexpr SeriesThread kUnef[] = {
    {"#12-32 UNEF", PitchKind::Tpi, "32"},     {"1/4-32 UNEF", PitchKind::Tpi, "32"},
    {"5/16-32 UNEF", PitchKind::Tpi, "32"},    {"3/8-32 UNEF", PitchKind::Tpi, "32"},
    {"7/16-28 UNEF", PitchKind::Tpi, "28"},    {"1/2-28 UNEF", PitchKind::Tpi, "28"},
    {"9/16-24 UNEF", PitchKind::Tpi, "24"},    {"5/8-24 UNEF", PitchKind::Tpi, "24"},
    {"11/16-24 UNEF", PitchKind::Tpi, "24"},   {"3/4-20 UNEF", PitchKind::Tpi, "20"},
    {"13/16-20 UNEF", PitchKind::Tpi, "20"},   {"7/8-20 UNEF", PitchKind::Tpi, "20"},
    {"15/16-20 UNEF", PitchKind::Tpi, "20"},   {"1-20 UNEF", PitchKind::Tpi, "20"},
    {"1 1/16-18 UNEF", PitchKind::Tpi, "18"},  {"1 1/8-18 UNEF", PitchKind::Tpi, "18"},
    {"1 3/16-18 UNEF", PitchKind::Tpi, "18"},  {"1 1/4-18 UNEF", PitchKind::Tpi, "18"},
    {"1 5/16-18 UNEF", PitchKind::Tpi, "18"},  {"1 3/8-18 UNEF", PitchKind::Tpi, "18"},
    {"1 7/16-18 UNEF", PitchKind::Tpi, "18"},  {"1 1/2-18 UNEF", PitchKind::Tpi, "18"},
    {"1 9/16-18 UNEF", PitchKind::Tpi, "18"},  {"1 5/8-18 UNEF", PitchKind::Tpi, "18"},
    {"1 11/16-18 UNEF", PitchKind::Tpi, "18"},
};

// All 24 entries are 8 TPI, a lead of 25.4/8 = 3.175 mm, for sizes 1 1/8 to 6 inches: up to 2
// inches they step by 1/8, after it by 1/4.
constexpr SeriesThread kEightUn[] = {
    {"1 1/8-8 UN", PitchKind::Tpi, "8"}, {"1 1/4-8 UN", PitchKind::Tpi, "8"},
    {"1 3/8-8 UN", PitchKind::Tpi, "8"}, {"1 1/2-8 UN", PitchKind::Tpi, "8"},
    {"1 5/8-8 UN", PitchKind::Tpi, "8"}, {"1 3/4-8 UN", PitchKind::Tpi, "8"},
    {"1 7/8-8 UN", PitchKind::Tpi, "8"}, {"2-8 UN", PitchKind::Tpi, "8"},
    {"2 1/4-8 UN", PitchKind::Tpi, "8"}, {"2 1/2-8 UN", PitchKind::Tpi, "8"},
    {"2 3/4-8 UN", PitchKind::Tpi, "8"}, {"3-8 UN", PitchKind::Tpi, "8"},
    {"3 1/4-8 UN", PitchKind::Tpi, "8"}, {"3 1/2-8 UN", PitchKind::Tpi, "8"},
    {"3 3/4-8 UN", PitchKind::Tpi, "8"}, {"4-8 UN", PitchKind::Tpi, "8"},
    {"4 1/4-8 UN", PitchKind::Tpi, "8"}, {"4 1/2-8 UN", PitchKind::Tpi, "8"},
    {"4 3/4-8 UN", PitchKind::Tpi, "8"}, {"5-8 UN", PitchKind::Tpi, "8"},
    {"5 1/4-8 UN", PitchKind::Tpi, "8"}, {"5 1/2-8 UN", PitchKind::Tpi, "8"},
    {"5 3/4-8 UN", PitchKind::Tpi, "8"}, {"6-8 UN", PitchKind::Tpi, "8"},
};

// Whitworth designations name only the size, so the TPI is known only from the number. The largest
// sizes have fractional TPI: 2 BSW is 4.5, 2 3/4 and 3 BSW are 3.5, and 3 1/4 and 3 1/2 BSW are
// 3.25, where 25.4/3.25 = 7.815384… mm.
constexpr SeriesThread kBsw[] = {
    {"1/16 BSW", PitchKind::Tpi, "60"},    {"3/32 BSW", PitchKind::Tpi, "48"},
    {"1/8 BSW", PitchKind::Tpi, "40"},     {"5/32 BSW", PitchKind::Tpi, "32"},
    {"3/16 BSW", PitchKind::Tpi, "24"},    {"7/32 BSW", PitchKind::Tpi, "24"},
    {"1/4 BSW", PitchKind::Tpi, "20"},     {"5/16 BSW", PitchKind::Tpi, "18"},
    {"3/8 BSW", PitchKind::Tpi, "16"},     {"7/16 BSW", PitchKind::Tpi, "14"},
    {"1/2 BSW", PitchKind::Tpi, "12"},     {"9/16 BSW", PitchKind::Tpi, "12"},
    {"5/8 BSW", PitchKind::Tpi, "11"},     {"11/16 BSW", PitchKind::Tpi, "11"},
    {"3/4 BSW", PitchKind::Tpi, "10"},     {"7/8 BSW", PitchKind::Tpi, "9"},
    {"1 BSW", PitchKind::Tpi, "8"},        {"1 1/8 BSW", PitchKind::Tpi, "7"},
    {"1 1/4 BSW", PitchKind::Tpi, "7"},    {"1 1/2 BSW", PitchKind::Tpi, "6"},
    {"1 3/4 BSW", PitchKind::Tpi, "5"},    {"2 BSW", PitchKind::Tpi, "4.5"},
    {"2 1/4 BSW", PitchKind::Tpi, "4"},    {"2 1/2 BSW", PitchKind::Tpi, "4"},
    {"2 3/4 BSW", PitchKind::Tpi, "3.5"},  {"3 BSW", PitchKind::Tpi, "3.5"},
    {"3 1/4 BSW", PitchKind::Tpi, "3.25"}, {"3 1/2 BSW", PitchKind::Tpi, "3.25"},
    {"3 3/4 BSW", PitchKind::Tpi, "3"},    {"4 BSW", PitchKind::Tpi, "3"},
};

// British Standard Fine is also written by size only, from 3/16 to 2 inch. Neighbouring sizes
// often share a TPI, such as 1/4 and 9/32 BSF at 26, a lead of 25.4/26 = 0.976923… mm.
constexpr SeriesThread kBsf[] = {
    {"3/16 BSF", PitchKind::Tpi, "32"},  {"7/32 BSF", PitchKind::Tpi, "28"},
    {"1/4 BSF", PitchKind::Tpi, "26"},   {"9/32 BSF", PitchKind::Tpi, "26"},
    {"5/16 BSF", PitchKind::Tpi, "22"},  {"3/8 BSF", PitchKind::Tpi, "20"},
    {"7/16 BSF", PitchKind::Tpi, "18"},  {"1/2 BSF", PitchKind::Tpi, "16"},
    {"9/16 BSF", PitchKind::Tpi, "16"},  {"5/8 BSF", PitchKind::Tpi, "14"},
    {"11/16 BSF", PitchKind::Tpi, "14"}, {"3/4 BSF", PitchKind::Tpi, "12"},
    {"7/8 BSF", PitchKind::Tpi, "11"},   {"1 BSF", PitchKind::Tpi, "10"},
    {"1 1/8 BSF", PitchKind::Tpi, "9"},  {"1 1/4 BSF", PitchKind::Tpi, "9"},
    {"1 3/8 BSF", PitchKind::Tpi, "8"},  {"1 1/2 BSF", PitchKind::Tpi, "8"},
    {"1 5/8 BSF", PitchKind::Tpi, "8"},  {"1 3/4 BSF", PitchKind::Tpi, "7"},
    {"2 BSF", PitchKind::Tpi, "7"},
};

// Parallel pipe threads by their G size use only four TPI: 28, 19, 14 and 11, and every size from
// G 1 upward is 11. Leads such as 25.4/19 = 1.336842… and 25.4/11 = 2.309090… mm have no finite
// decimal.
constexpr SeriesThread kBsp[] = {
    {"G 1/16", PitchKind::Tpi, "28"},  {"G 1/8", PitchKind::Tpi, "28"},
    {"G 1/4", PitchKind::Tpi, "19"},   {"G 3/8", PitchKind::Tpi, "19"},
    {"G 1/2", PitchKind::Tpi, "14"},   {"G 5/8", PitchKind::Tpi, "14"},
    {"G 3/4", PitchKind::Tpi, "14"},   {"G 7/8", PitchKind::Tpi, "14"},
    {"G 1", PitchKind::Tpi, "11"},     {"G 1 1/8", PitchKind::Tpi, "11"},
    {"G 1 1/4", PitchKind::Tpi, "11"}, {"G 1 1/2", PitchKind::Tpi, "11"},
    {"G 1 3/4", PitchKind::Tpi, "11"}, {"G 2", PitchKind::Tpi, "11"},
    {"G 2 1/4", PitchKind::Tpi, "11"}, {"G 2 1/2", PitchKind::Tpi, "11"},
    {"G 2 3/4", PitchKind::Tpi, "11"}, {"G 3", PitchKind::Tpi, "11"},
    {"G 3 1/2", PitchKind::Tpi, "11"}, {"G 4", PitchKind::Tpi, "11"},
    {"G 4 1/2", PitchKind::Tpi, "11"}, {"G 5", PitchKind::Tpi, "11"},
    {"G 5 1/2", PitchKind::Tpi, "11"}, {"G 6", PitchKind::Tpi, "11"},
};

// Only the pitch of each taper pipe size is held here. The 11 1/2 TPI of four designations is
// written "11.5", a lead of 25.4/11.5 = 2.208695… mm.
constexpr SeriesThread kNpt[] = {
    {"1/16-27 NPT", PitchKind::Tpi, "27"},
    {"1/8-27 NPT", PitchKind::Tpi, "27"},
    {"1/4-18 NPT", PitchKind::Tpi, "18"},
    {"3/8-18 NPT", PitchKind::Tpi, "18"},
    {"1/2-14 NPT", PitchKind::Tpi, "14"},
    {"3/4-14 NPT", PitchKind::Tpi, "14"},
    {"1-11 1/2 NPT", PitchKind::Tpi, "11.5"},
    {"1 1/4-11 1/2 NPT", PitchKind::Tpi, "11.5"},
    {"1 1/2-11 1/2 NPT", PitchKind::Tpi, "11.5"},
    {"2-11 1/2 NPT", PitchKind::Tpi, "11.5"},
    {"2 1/2-8 NPT", PitchKind::Tpi, "8"},
    {"3-8 NPT", PitchKind::Tpi, "8"},
    {"3 1/2-8 NPT", PitchKind::Tpi, "8"},
    {"4-8 NPT", PitchKind::Tpi, "8"},
    {"5-8 NPT", PitchKind::Tpi, "8"},
    {"6-8 NPT", PitchKind::Tpi, "8"},
};

// BA pitches follow the rounding noted above: 3 BA is 0.9³ = 0.729, written 0.73, and 16 BA is
// 0.9¹⁶ ≈ 0.1853, written 0.19.
constexpr SeriesThread kBa[] = {
    {"0 BA", PitchKind::Millimetre, "1.0"},   {"1 BA", PitchKind::Millimetre, "0.9"},
    {"2 BA", PitchKind::Millimetre, "0.81"},  {"3 BA", PitchKind::Millimetre, "0.73"},
    {"4 BA", PitchKind::Millimetre, "0.66"},  {"5 BA", PitchKind::Millimetre, "0.59"},
    {"6 BA", PitchKind::Millimetre, "0.53"},  {"7 BA", PitchKind::Millimetre, "0.48"},
    {"8 BA", PitchKind::Millimetre, "0.43"},  {"9 BA", PitchKind::Millimetre, "0.39"},
    {"10 BA", PitchKind::Millimetre, "0.35"}, {"11 BA", PitchKind::Millimetre, "0.31"},
    {"12 BA", PitchKind::Millimetre, "0.28"}, {"13 BA", PitchKind::Millimetre, "0.25"},
    {"14 BA", PitchKind::Millimetre, "0.23"}, {"15 BA", PitchKind::Millimetre, "0.21"},
    {"16 BA", PitchKind::Millimetre, "0.19"},
};

// The two entries give leads of 25.4/32 = 0.79375 and 25.4/40 = 0.635 mm.
constexpr SeriesThread kMe[] = {
    {"ME 32 TPI", PitchKind::Tpi, "32"},
    {"ME 40 TPI", PitchKind::Tpi, "40"},
};

// Trapezoidal threads give the millimetre pitch after the x, and the number repeats it: Tr40x7 has
// "7". Sizes rise from Tr8 to Tr100.
constexpr SeriesThread kTr[] = {
    {"Tr8x1.5", PitchKind::Millimetre, "1.5"}, {"Tr10x2", PitchKind::Millimetre, "2"},
    {"Tr12x3", PitchKind::Millimetre, "3"},    {"Tr14x3", PitchKind::Millimetre, "3"},
    {"Tr16x4", PitchKind::Millimetre, "4"},    {"Tr18x4", PitchKind::Millimetre, "4"},
    {"Tr20x4", PitchKind::Millimetre, "4"},    {"Tr22x5", PitchKind::Millimetre, "5"},
    {"Tr24x5", PitchKind::Millimetre, "5"},    {"Tr26x5", PitchKind::Millimetre, "5"},
    {"Tr28x5", PitchKind::Millimetre, "5"},    {"Tr30x6", PitchKind::Millimetre, "6"},
    {"Tr32x6", PitchKind::Millimetre, "6"},    {"Tr36x6", PitchKind::Millimetre, "6"},
    {"Tr40x7", PitchKind::Millimetre, "7"},    {"Tr44x7", PitchKind::Millimetre, "7"},
    {"Tr48x8", PitchKind::Millimetre, "8"},    {"Tr52x8", PitchKind::Millimetre, "8"},
    {"Tr60x9", PitchKind::Millimetre, "9"},    {"Tr70x10", PitchKind::Millimetre, "10"},
    {"Tr80x10", PitchKind::Millimetre, "10"},  {"Tr90x12", PitchKind::Millimetre, "12"},
    {"Tr100x12", PitchKind::Millimetre, "12"},
};

// Acme is written by size and TPI as in the Unified tables, from 1/4-16 to 5-2. A 2 TPI lead is
// 25.4/2 = 12.7 mm.
constexpr SeriesThread kAcme[] = {
    {"1/4-16 ACME", PitchKind::Tpi, "16"}, {"5/16-14 ACME", PitchKind::Tpi, "14"},
    {"3/8-12 ACME", PitchKind::Tpi, "12"}, {"7/16-12 ACME", PitchKind::Tpi, "12"},
    {"1/2-10 ACME", PitchKind::Tpi, "10"}, {"5/8-8 ACME", PitchKind::Tpi, "8"},
    {"3/4-6 ACME", PitchKind::Tpi, "6"},   {"7/8-6 ACME", PitchKind::Tpi, "6"},
    {"1-5 ACME", PitchKind::Tpi, "5"},     {"1 1/8-5 ACME", PitchKind::Tpi, "5"},
    {"1 1/4-5 ACME", PitchKind::Tpi, "5"}, {"1 3/8-4 ACME", PitchKind::Tpi, "4"},
    {"1 1/2-4 ACME", PitchKind::Tpi, "4"}, {"1 3/4-4 ACME", PitchKind::Tpi, "4"},
    {"2-4 ACME", PitchKind::Tpi, "4"},     {"2 1/4-3 ACME", PitchKind::Tpi, "3"},
    {"2 1/2-3 ACME", PitchKind::Tpi, "3"}, {"2 3/4-3 ACME", PitchKind::Tpi, "3"},
    {"3-2 ACME", PitchKind::Tpi, "2"},     {"3 1/2-2 ACME", PitchKind::Tpi, "2"},
    {"4-2 ACME", PitchKind::Tpi, "2"},     {"4 1/2-2 ACME", PitchKind::Tpi, "2"},
    {"5-2 ACME", PitchKind::Tpi, "2"},
};

// The number here is the module itself, in rising order, and not a lead. A module worm's axial
// pitch is π times its module, so m1 is about 3.1416 mm though its number reads "1".
constexpr SeriesThread kModule[] = {
    {"m0.5", PitchKind::Module, "0.5"},   {"m0.6", PitchKind::Module, "0.6"},
    {"m0.8", PitchKind::Module, "0.8"},   {"m1", PitchKind::Module, "1"},
    {"m1.25", PitchKind::Module, "1.25"}, {"m1.5", PitchKind::Module, "1.5"},
    {"m2", PitchKind::Module, "2"},       {"m2.5", PitchKind::Module, "2.5"},
    {"m3", PitchKind::Module, "3"},       {"m4", PitchKind::Module, "4"},
    {"m5", PitchKind::Module, "5"},       {"m6", PitchKind::Module, "6"},
    {"m8", PitchKind::Module, "8"},
};

// A larger DP means smaller teeth, so running from 64 DP down to 4 DP goes from fine to coarse,
// like the module table. The axial pitch is π/DP inch: about 0.0491 inch, or 1.247 mm, at 64 DP.
constexpr SeriesThread kDp[] = {
    {"64 DP", PitchKind::DiametralPitch, "64"}, {"48 DP", PitchKind::DiametralPitch, "48"},
    {"40 DP", PitchKind::DiametralPitch, "40"}, {"32 DP", PitchKind::DiametralPitch, "32"},
    {"24 DP", PitchKind::DiametralPitch, "24"}, {"20 DP", PitchKind::DiametralPitch, "20"},
    {"16 DP", PitchKind::DiametralPitch, "16"}, {"12 DP", PitchKind::DiametralPitch, "12"},
    {"10 DP", PitchKind::DiametralPitch, "10"}, {"8 DP", PitchKind::DiametralPitch, "8"},
    {"6 DP", PitchKind::DiametralPitch, "6"},   {"5 DP", PitchKind::DiametralPitch, "5"},
    {"4 DP", PitchKind::DiametralPitch, "4"},
};

// These 16 entries give the order builtInSeries returns. Every name is distinct, so the first
// match findSeries finds is the only one. Each threads span views one of the static tables above,
// so it outlives any caller.
constexpr Series kSeries[] = {
    {"metric-coarse", "ISO metric coarse (ISO 261/262)", "メートル並目ねじ (ISO 261/262)",
     kMetricCoarse},
    {"metric-fine", "ISO metric fine (ISO 261/262)", "メートル細目ねじ (ISO 261/262)", kMetricFine},
    {"unc", "Unified coarse UNC (ASME B1.1)", "ユニファイ並目ねじ UNC (ASME B1.1)", kUnc},
    {"unf", "Unified fine UNF (ASME B1.1)", "ユニファイ細目ねじ UNF (ASME B1.1)", kUnf},
    {"unef", "Unified extra fine UNEF (ASME B1.1)", "ユニファイ極細目ねじ UNEF (ASME B1.1)", kUnef},
    {"8-un", "Unified 8-thread series 8-UN (ASME B1.1)", "ユニファイ8山ねじ 8-UN (ASME B1.1)",
     kEightUn},
    {"bsw", "British Standard Whitworth BSW (BS 84)", "ウィットねじ BSW (BS 84)", kBsw},
    {"bsf", "British Standard Fine BSF (BS 84)", "ウィット細目ねじ BSF (BS 84)", kBsf},
    {"bsp", "Pipe threads BSP/G (ISO 228-1)", "管用平行ねじ G (ISO 228-1)", kBsp},
    {"npt", "Taper pipe threads NPT (ASME B1.20.1)", "米国管用テーパねじ NPT (ASME B1.20.1)", kNpt},
    {"ba", "British Association BA (BS 93)", "BAねじ (BS 93)", kBa},
    {"me", "Model Engineer ME", "MEねじ (模型用)", kMe},
    {"tr", "Metric trapezoidal Tr (ISO 2904)", "メートル台形ねじ Tr (ISO 2904)", kTr},
    {"acme", "Acme (ASME B1.5)", "アクメねじ (ASME B1.5)", kAcme},
    {"module", "Module worms (ISO 54)", "モジュールウォーム (ISO 54)", kModule},
    {"dp", "Diametral pitch worms", "DPウォーム", kDp},
};

} // namespace

std::span<const Series> builtInSeries() {
    // The span is built from the array and covers all of it.
    return kSeries;
}

const Series* findSeries(std::string_view name) {
    // Names compare exactly and case-sensitively, so "UNC" finds nothing.
    for (const Series& series : kSeries)
        if (series.name == name)
            return &series;
    // An unknown or empty name yields nullptr, which callers must check for.
    return nullptr;
}

} // namespace chart
