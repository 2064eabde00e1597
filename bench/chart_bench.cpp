// Thread charts in process: each row's trains from the chart's train search, then the new gears
// that cut the rows the gears on hand cannot and, for the rows no single new gear cuts, the pairs.
// On the benchmark lathe (22 gears, no banjo), on the mini lathe of the examples (its banjo checks
// every train's fit) and on a lathe of forty gears with two studs. The whole-process figures come
// from /usr/bin/time on changegear-cli.
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/full_form.h"
#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/series.h"
#include "lathe/lathe_file.h"

namespace {

// The benchmark lathe.
lathe::Lathe benchLathe() {
    lathe::Lathe lathe;
    lathe.boxes = fullForm();
    return lathe;
}

// The mini lathe of the examples, with its banjo.
lathe::Lathe miniLathe() {
    return *lathe::readLathe("lead_screw=1.5mm\ngears=20x2, 21, 30, 35, 40x2, 45, 50, 55, 57, 60, "
                             "65, 80\nspindle_gears=change_gears\nmodule=1\nstud_distance=80\n"
                             "banjo_slot=38..85\nstud_clearance=6\nlead_screw_clearance=6\n");
}

// Forty gears on a banjo of two studs, no geometry.
lathe::Lathe fortyGearsTwoStuds() {
    return *lathe::readLathe(
        "lead_screw=3mm\nspindle_gears=change_gears\nstuds=2\ngears=20,22,24,25,26,28,30,32,33,"
        "34,35,36,38,39,40,42,44,45,46,48,50,52,54,55,56,57,58,60,62,63,64,65,66,68,70,72,75,80,"
        "90,100\n");
}

void chartSeries(benchmark::State& bench, std::string_view seriesName,
                 const chart::NewGearSearch& search = {}, lathe::Lathe lathe = benchLathe()) {
    chart::ChartRequest request;
    request.lathe = std::make_shared<const lathe::Lathe>(std::move(lathe));
    for (const chart::Series& series : chart::builtInSeries())
        if (seriesName == "all" || series.name == seriesName)
            chart::addSeries(request, series);
    std::size_t textSize = 0;
    for (auto _ : bench) {
        const result::Expected<chart::Chart> made = chart::makeChart(request, search);
        const std::string text = chart::chartText(*made, false);
        textSize = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    bench.counters["rows"] = static_cast<double>(request.items.size());
    bench.counters["text_bytes"] = static_cast<double>(textSize);
}

void MetricCoarse(benchmark::State& bench) {
    chartSeries(bench, "metric-coarse");
}

void EveryBuiltInSeries(benchmark::State& bench) {
    chartSeries(bench, "all");
}

// What a window shows at once, before the pairs are searched for off its thread.
void EveryBuiltInSeriesWithoutPairs(benchmark::State& bench) {
    chartSeries(bench, "all", {.pairs = false, .progress = {}});
}

void EveryBuiltInSeriesMiniLathe(benchmark::State& bench) {
    chartSeries(bench, "all", {}, miniLathe());
}

void EveryBuiltInSeriesFortyGearsTwoStuds(benchmark::State& bench) {
    chartSeries(bench, "all", {}, fortyGearsTwoStuds());
}

} // namespace

BENCHMARK(MetricCoarse)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeriesWithoutPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeriesMiniLathe)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeriesFortyGearsTwoStuds)->Unit(benchmark::kMillisecond);
