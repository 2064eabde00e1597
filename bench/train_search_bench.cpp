// The chart's own train search on the benchmark lathe (22 change gears, 9 settings, 3 spindle-side
// gears, one stud), on a set of 40 gears with two studs, and on a mini lathe whose first gear comes
// from its 13 change gears: building the finder, one row, the rows of every built-in series, and
// the new gears and pairs of gears for a row the gears on hand do not cut, taking every train or
// only those that fit the banjo.
#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/full_form.h"
#include "chart/series.h"
#include "lathe/geometry.h"
#include "train_search/exact_values.h"
#include "train_search/train_finder.h"

namespace {

using train_search::SearchSpace;
using train_search::TrainFinder;

// The benchmark lathe, millimetres; with `gearCount` gears 20, 22, ... instead of its own.
SearchSpace benchSpace(int studs, int gearCount = 0) {
    lathe::Lathe lathe;
    lathe.boxes = fullForm();
    for (int i = 0; i < gearCount; ++i)
        lathe.gearCounts.push_back({20 + 2 * i, 1});
    return train_search::spaceOf(lathe, studs);
}

// A 16 TPI mini lathe, the first gear of its train from its stock set, in millimetres.
SearchSpace miniLatheSpace(int studs) {
    lathe::Lathe lathe;
    lathe.boxes.text1[0] = lathe.boxes.text1[1] = u"1";
    std::ranges::fill(lathe.boxes.text2, u"");
    lathe.boxes.text2[0] = u"1.5875";
    lathe.gearCounts = {{20, 2}, {30, 1}, {35, 1}, {40, 2}, {45, 1}, {50, 1},
                        {55, 1}, {57, 1}, {60, 1}, {65, 1}, {80, 1}};
    lathe.spindleFromChangeGears = true;
    lathe.leadScrewOnly = true;
    return train_search::spaceOf(lathe, studs);
}

// Every built-in series' lead in millimetres: exact for lengths and TPI, the nearest rational to
// the double for the worms.
std::vector<mpq_class> everySeriesLead() {
    std::vector<mpq_class> leads;
    const mpq_class inch(127, 5);
    for (const chart::Series& series : chart::builtInSeries())
        for (const chart::SeriesThread& thread : series.threads) {
            const mpq_class number = *train_search::exactDecimal(thread.number);
            switch (thread.kind) {
            case chart::PitchKind::Millimetre:
                leads.push_back(number);
                break;
            case chart::PitchKind::Inch:
                leads.push_back(number * inch);
                break;
            case chart::PitchKind::Tpi:
                leads.push_back(inch / number);
                break;
            case chart::PitchKind::Module:
                leads.emplace_back(std::numbers::pi * number.get_d());
                break;
            case chart::PitchKind::DiametralPitch:
                leads.emplace_back(25.4 * std::numbers::pi / number.get_d());
                break;
            }
        }
    return leads;
}

// The chart's default tolerance: 0.05 % of the lead.
mpq_class toleranceOf(const mpq_class& lead) {
    return lead / 2000;
}

void BuildFinder(benchmark::State& bench, const SearchSpace& space) {
    for (auto _ : bench) {
        TrainFinder finder(space);
        benchmark::DoNotOptimize(&finder);
    }
}

// A row of 1.5 mm: its first `limit` trains.
void OneRow(benchmark::State& bench, const SearchSpace& space, std::size_t limit) {
    const TrainFinder finder(space);
    const mpq_class lead(3, 2);
    std::size_t trains = 0;
    for (auto _ : bench)
        trains = finder.trains(lead, toleranceOf(lead), limit).size();
    bench.counters["trains"] = static_cast<double>(trains);
}

// Every row of every built-in series: its first `limit` trains.
void EverySeries(benchmark::State& bench, const SearchSpace& space, std::size_t limit) {
    const TrainFinder finder(space);
    const std::vector<mpq_class> leads = everySeriesLead();
    std::size_t trains = 0;
    std::size_t uncut = 0;
    for (auto _ : bench) {
        trains = 0;
        uncut = 0;
        for (const mpq_class& lead : leads) {
            const std::size_t found = finder.trains(lead, toleranceOf(lead), limit).size();
            trains += found;
            uncut += found == 0 ? 1 : 0;
        }
    }
    bench.counters["rows"] = static_cast<double>(leads.size());
    bench.counters["uncut"] = static_cast<double>(uncut);
    bench.counters["trains"] = static_cast<double>(trains);
}

// The leads of the built-in series that the gears on hand do not cut.
std::vector<mpq_class> uncutLeads(const TrainFinder& finder) {
    std::vector<mpq_class> uncut;
    for (const mpq_class& lead : everySeriesLead())
        if (finder.trains(lead, toleranceOf(lead), 1).empty())
            uncut.push_back(lead);
    return uncut;
}

// A banjo of module 1 gears whose stud sits `studDistance` from the lead screw, the slot reaching
// from 38 mm to `slotEnd`: it takes a part of the trains, as a chart's check of the fit does.
train_search::Admit fittingBanjo(double studDistance, double slotEnd) {
    lathe::Geometry geometry;
    geometry.module = 1;
    geometry.studDistance = {studDistance, studDistance};
    geometry.slot = lathe::LengthRange{38, slotEnd};
    geometry.studClearance = geometry.leadScrewClearance = 6;
    geometry.backlash = 0.1;
    return [geometry](const lathe::GearTrain& train) {
        return lathe::checkFit(geometry, train).fits();
    };
}

// The share of the 1,000 trains nearest `lead` that `admit` takes.
double admittedShare(const TrainFinder& finder, const mpq_class& lead,
                     const train_search::Admit& admit) {
    const std::vector<train_search::Train> nearest = finder.trains(lead, lead, 1000);
    const auto taken = std::ranges::count_if(
        nearest, [&](const train_search::Train& train) { return !admit || admit(train.gears); });
    return nearest.empty() ? 0 : static_cast<double>(taken) / static_cast<double>(nearest.size());
}

// Which new gears a benchmark asks for, and for which row.
enum class Question {
    Gears,        // single new gears for the first uncut row
    GearsThatCut, // single new gears for the first uncut row that one new gear cuts
    Pairs,        // pairs for the first uncut row
    PairsThatCut, // pairs for the first uncut row that no single new gear but a pair cuts
};

// How many answers the question has for `lead`, asking `admit`.
std::size_t answers(const TrainFinder& finder, Question question, const mpq_class& lead,
                    const train_search::Admit& admit) {
    const train_search::NewGearRange range = train_search::defaultNewGearRange(finder.space());
    if (question == Question::Gears || question == Question::GearsThatCut)
        return finder.newGearsThatCut(lead, toleranceOf(lead), range, admit).size();
    return finder.newPairsThatCut(lead, toleranceOf(lead), range, admit).size();
}

// The row `question` asks about: the first uncut one it is about, or the first uncut one when
// none is (every uncut row of the mini lathe has single new gears).
mpq_class rowOf(const TrainFinder& finder, Question question) {
    const std::vector<mpq_class> uncut = uncutLeads(finder);
    for (const mpq_class& lead : uncut) {
        if (question == Question::GearsThatCut && answers(finder, Question::Gears, lead, {}) == 0)
            continue;
        if (question == Question::PairsThatCut &&
            (answers(finder, Question::Gears, lead, {}) != 0 ||
             answers(finder, Question::Pairs, lead, {}) == 0))
            continue;
        return lead;
    }
    return uncut.empty() ? mpq_class(1234567, 1000000) : uncut.front();
}

void NewGears(benchmark::State& bench, const SearchSpace& space, Question question,
              const train_search::Admit& admit) {
    const TrainFinder finder(space);
    const mpq_class lead = rowOf(finder, question);
    std::size_t found = 0;
    std::size_t asked = 0;
    const train_search::Admit counted = [&](const lathe::GearTrain& train) {
        ++asked;
        return !admit || admit(train);
    };
    for (auto _ : bench) {
        asked = 0;
        found = answers(finder, question, lead, counted);
    }
    bench.counters["lead_mm"] = lead.get_d();
    bench.counters["answers"] = static_cast<double>(found);
    bench.counters["asked"] = static_cast<double>(asked);
    bench.counters["admitted"] = admittedShare(finder, lead, admit);
}

const SearchSpace kBench = benchSpace(1);
const SearchSpace kForty = benchSpace(2, 40);
const SearchSpace kMini = miniLatheSpace(2);
const train_search::Admit kEvery;
const train_search::Admit kBenchBanjo = fittingBanjo(160, 120);
const train_search::Admit kMiniBanjo = fittingBanjo(95, 85);

} // namespace

BENCHMARK_CAPTURE(BuildFinder, bench_lathe, kBench)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFinder, forty_gears_two_studs, kForty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneRow, bench_lathe_every_train, kBench, train_search::kEveryTrain)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneRow, bench_lathe_first_10, kBench, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneRow, forty_gears_two_studs_first_10, kForty, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EverySeries, bench_lathe_every_train, kBench, train_search::kEveryTrain)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EverySeries, bench_lathe_first_10, kBench, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EverySeries, forty_gears_two_studs_first_10, kForty, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EverySeries, mini_lathe_two_studs_first_10, kMini, 10)
    ->Unit(benchmark::kMillisecond);
// Singles, then pairs, each on the first uncut row and on the first row that they cut, taking
// every train or those that fit the banjo; and singles on forty gears.
const bool kNewGearBenchmarks = [] {
    struct Lathe {
        const char* name;
        const SearchSpace* space;
        const train_search::Admit* fitting;
    };
    const std::pair<Question, const char*> questions[] = {{Question::Gears, "gears"},
                                                          {Question::GearsThatCut, "gears_cut"},
                                                          {Question::Pairs, "pairs"},
                                                          {Question::PairsThatCut, "pairs_cut"}};
    for (const auto& [question, questionName] : questions)
        for (const Lathe& lathe : {Lathe{"bench_lathe", &kBench, &kBenchBanjo},
                                   Lathe{"mini_lathe_two_studs", &kMini, &kMiniBanjo}})
            for (const train_search::Admit* admit : {&kEvery, lathe.fitting}) {
                const std::string name = std::string("NewGears/") + questionName + "_" +
                                         lathe.name + (admit == &kEvery ? "" : "_fitting");
                benchmark::RegisterBenchmark(name.c_str(), NewGears, *lathe.space, question, *admit)
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::RegisterBenchmark("NewGears/gears_forty_gears_two_studs", NewGears, kForty,
                                 Question::Gears, kEvery)
        ->Unit(benchmark::kMillisecond);
    return true;
}();
