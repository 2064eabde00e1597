// Thread charts on the benchmark lathe, in process: every row a normal run, then the trial passes
// for the gears to buy and, for the rows no single new gear cuts, for the pairs. The whole-process
// figures come from /usr/bin/time on changegear-cli.
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/full_form.h"
#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/series.h"

namespace {

void chartSeries(benchmark::State& bench, std::string_view seriesName,
                 const chart::NewGearSearch& search = {}) {
    chart::ChartRequest request;
    lathe::Lathe benchLathe;
    benchLathe.boxes = fullForm();
    request.lathe = std::make_shared<const lathe::Lathe>(std::move(benchLathe));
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

} // namespace

BENCHMARK(MetricCoarse)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryBuiltInSeriesWithoutPairs)->Unit(benchmark::kMillisecond);
