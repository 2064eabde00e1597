// Whole calculation runs on a form without a window, for the cases that bound a run's cost.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/full_form.h"
#include "calc/run.h"
#include "calc/state_form.h"

namespace {

// `copyUntimed`: copying the start state is left out of the time, for states of megabytes.
void runCalculation(benchmark::State& bench, const calc::FormState& start,
                    bool copyUntimed = false) {
    std::size_t reportSize = 0;
    int passes = 0;
    for (auto _ : bench) {
        if (copyUntimed)
            bench.PauseTiming();
        calc::StateForm form(start);
        if (copyUntimed)
            bench.ResumeTiming();
        calc::Command1_Click(form);
        reportSize = form.state().text6.size();
        passes = form.yieldCount();
        benchmark::DoNotOptimize(form.state().text6.data());
    }
    bench.counters["passes"] = passes;
    bench.counters["report_code_units"] = static_cast<double>(reportSize);
}

// Nothing fits, not even with a new gear: all 190 trial passes run.
void NoFitWorstCase(benchmark::State& bench) {
    runCalculation(bench, fullForm(u"1000000", u"0.0001"));
}

// Nothing fits either, but the pitch to cut lies among the pitches the trains give, so no
// setting can be ruled out as a whole.
void NoFitAmongTrains(benchmark::State& bench) {
    runCalculation(bench, fullForm(u"27.123456789", u"0"));
}

// Every train fits: about 150,000 report lines in one pass.
void AllFitReport(benchmark::State& bench) {
    runCalculation(bench, fullForm(u"27", u"1e9"));
}

void DesignValues(benchmark::State& bench) {
    runCalculation(bench, calc::FormState());
}

// A pitch box holding range(0) million digits (a form file can carry such a box): the number
// overflows, nothing fits, and all 190 passes run. The time should grow with the text alone.
void HugePitchBox(benchmark::State& bench) {
    const auto digits = static_cast<std::size_t>(bench.range(0)) * 1'000'000;
    runCalculation(bench, fullForm(std::u16string(digits, u'9'), u"0.0001"), true);
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(digits));
}

} // namespace

BENCHMARK(NoFitWorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(NoFitAmongTrains)->Unit(benchmark::kMillisecond);
BENCHMARK(AllFitReport)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(HugePitchBox)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
