// The chart's own train search on the benchmark lathe (22 change gears, 9 settings, 3 spindle-side
// gears, one stud), on a set of 40 gears with two studs, and on a mini lathe whose first gear comes
// from its 13 change gears: building the finder, one row, the rows of every built-in series, and
// the new gears and pairs of gears for a row the gears on hand do not cut.
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/full_form.h"
#include "chart/series.h"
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

// The first lead of the built-in series that the gears on hand do not cut.
mpq_class uncutLead(const TrainFinder& finder) {
    for (const mpq_class& lead : everySeriesLead())
        if (finder.trains(lead, toleranceOf(lead)).empty())
            return lead;
    return mpq_class(1234567, 1000000);
}

void NewGears(benchmark::State& bench, const SearchSpace& space) {
    const TrainFinder finder(space);
    const mpq_class lead = uncutLead(finder);
    const train_search::NewGearRange range = train_search::defaultNewGearRange(space);
    std::size_t found = 0;
    for (auto _ : bench)
        found = finder.newGearsThatCut(lead, toleranceOf(lead), range).size();
    bench.counters["lead_mm"] = lead.get_d();
    bench.counters["gears"] = static_cast<double>(found);
}

void NewPairs(benchmark::State& bench, const SearchSpace& space) {
    const TrainFinder finder(space);
    const mpq_class lead = uncutLead(finder);
    const train_search::NewGearRange range = train_search::defaultNewGearRange(space);
    std::size_t found = 0;
    for (auto _ : bench)
        found = finder.newPairsThatCut(lead, toleranceOf(lead), range).size();
    bench.counters["lead_mm"] = lead.get_d();
    bench.counters["pairs"] = static_cast<double>(found);
}

const SearchSpace kBench = benchSpace(1);
const SearchSpace kForty = benchSpace(2, 40);
const SearchSpace kMini = miniLatheSpace(2);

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
BENCHMARK_CAPTURE(NewGears, bench_lathe, kBench)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewGears, mini_lathe_two_studs, kMini)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewPairs, bench_lathe, kBench)->Unit(benchmark::kMillisecond);
