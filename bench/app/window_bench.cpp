/*
 * Times the window's whole path from a click on Command1 to the repainted form, under Google
 * Benchmark, on the offscreen Qt platform unless another is set. Each case fills every input box
 * once, then each iteration clicks and repaints, so the time takes in the calculation, the setting
 * of the report and its painting.
 */
#include <string_view>

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "app/report_view.h"
#include "app/text_conversion.h"
#include "calc/box_id.h"

namespace {

// The largest form the calculation reads: 22 change gears in Text1(2)..Text1(23), 9 pitch
// settings and 3 spindle-side gears.
void fillEveryBox(Form1& form, std::u16string_view pitch, std::u16string_view tolerance) {
    // The gears run 30, 35, up to 135, that is 20 + 5 * i for i from 2 to 23.
    for (int i = 2; i <= 23; ++i)
        form.setText(calc::Text1(i), toU16StringView(QString::number(20 + 5 * i)));
    const std::u16string_view settings[] = {u"0.5",  u"0.75", u"1",   u"1.25", u"1.5",
                                            u"1.75", u"2",    u"2.5", u"3"};
    for (int i = 0; i < calc::kText2Count; ++i)
        form.setText(calc::Text2(i), settings[i]);
    const std::u16string_view spindle[] = {u"38", u"58", u"40"};
    for (int i = 0; i < calc::kText5Count; ++i)
        form.setText(calc::Text5(i), spindle[i]);
    form.setText(calc::Text3, pitch);
    form.setText(calc::Text4, tolerance);
}

// From the click on Command1 to the final report painted in the window.
void clickToFinalReport(benchmark::State& state, std::u16string_view tolerance,
                        std::u16string_view pitch = u"1000000") {
    Form1 form;
    form.show();
    fillEveryBox(form, pitch, tolerance);
    auto* command1 = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* report = form.findChild<ReportView*>(QStringLiteral("Text6"));
    // Pending events from showing the form are handled before timing starts, so the first
    // iteration does not pay for them.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        command1->click();
        // repaint() paints at once rather than on a later event loop turn, so the paint falls
        // inside the timed iteration.
        form.repaint();
    }
    // Counts the CR LF pairs in the report of the last iteration.
    state.counters["report_lines"] =
        static_cast<double>(report->report().count(QStringLiteral("\r\n")));
}

void BM_NoFit190Passes(benchmark::State& state) {
    // The same setup with tolerance 0 and then 1e9; only the tolerance differs between the two
    // cases.
    clickToFinalReport(state, u"0");
}
void BM_AllFitReport(benchmark::State& state) {
    clickToFinalReport(state, u"1e9");
}

// A megabyte pasted after the pitch: every pass reads the box again.
void BM_MegabyteInPitchBox(benchmark::State& state) {
    std::u16string pitch = u"1000000";
    pitch.append(1'000'000, u'x');
    clickToFinalReport(state, u"0", pitch);
}

BENCHMARK(BM_NoFit190Passes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllFitReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteInPitchBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // QT_QPA_PLATFORM is read when QApplication starts, so it is set first; the offscreen platform
    // needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Arguments taken neither by QApplication nor by the benchmark library end the run with exit
    // code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
