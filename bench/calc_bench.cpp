// Whole calculation runs on a form without a window, for the cases that bound a run's cost.
#include <benchmark/benchmark.h>

#include "calc/run.h"
#include "calc/state_form.h"

namespace {

// 22 change gears, 9 settings and 3 spindle-side gears: every box a run reads is filled.
calc::FormState fullForm(std::u16string pitch, std::u16string tolerance) {
    calc::FormState state;
    const char16_t* gears[] = {u"140", u"136", u"132", u"127", u"120", u"110", u"108", u"100",
                               u"96",  u"84",  u"80",  u"75",  u"72",  u"70",  u"66",  u"64",
                               u"60",  u"56",  u"50",  u"48",  u"40",  u"38"};
    for (std::size_t i = 0; i < std::size(gears); ++i)
        state.text1[i + 2] = gears[i];
    const char16_t* settings[] = {u"20", u"16", u"12", u"10", u"8", u"6", u"5", u"4", u"3"};
    for (std::size_t j = 0; j < std::size(settings); ++j)
        state.text2[j] = settings[j];
    state.text5 = {u"38", u"58", u"40"};
    state.text3 = std::move(pitch);
    state.text4 = std::move(tolerance);
    return state;
}

void runCalculation(benchmark::State& bench, const calc::FormState& start) {
    std::size_t reportSize = 0;
    int passes = 0;
    for (auto _ : bench) {
        calc::StateForm form(start);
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

} // namespace

BENCHMARK(NoFitWorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(NoFitAmongTrains)->Unit(benchmark::kMillisecond);
BENCHMARK(AllFitReport)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignValues)->Unit(benchmark::kMicrosecond);
