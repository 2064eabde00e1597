// The runner as a whole on the form whose every train fits (150,285 report lines), as the text
// report and as the data formats, against a literal loop walk that writes the same lines; the
// chart of every built-in series with every train on the benchmark lathe in each format; and a
// form file with a huge pitch box.

#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "calc/gear_lists.h"
#include "calc/pass_inputs.h"
#include "calc/state_form.h"
#include "calc/texts.h"
#include "calc/utf.h"
#include "cli/command_line.h"
#include "cli/run_main.h"
#include "tests/support/plain_walk.h"

namespace {

// The benchmark lathe: 22 change gears, 9 settings, 3 spindle-side gears.
const std::vector<std::string_view> kLatheArgs = {
    "--gears",    "140,136,132,127,120,110,108,100,96,84,80,75,72,70,66,64,60,56,50,48,40,38",
    "--settings", "20,16,12,10,8,6,5,4,3",
    "--spindle",  "38,58,40"};

// `before`, the lathe's boxes, then `after`.
std::vector<std::string_view> withLathe(std::vector<std::string_view> before,
                                        const std::vector<std::string_view>& after) {
    before.insert(before.end(), kLatheArgs.begin(), kLatheArgs.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// The form of calc_bench's AllFitReport.
const std::vector<std::string_view> kAllFitArgs =
    withLathe({}, {"--pitch", "27", "--tolerance", "1e9"});

// Standard output that keeps nothing, as /dev/null.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

std::string runnerOutput() {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    cli::runMain(kAllFitArgs, in, out, err, output::Language::English);
    return out.str();
}

// The report as a literal walk writes it: header, every train in loop order with each line
// formatted from its pieces, the closing line; then the whole text converted to UTF-8.
std::string plainWalkReport(const calc::FormState& state) {
    const calc::StateForm form(state);
    calc::PassInputsReader reader;
    const calc::test::Walk walk = calc::test::plainWalk(reader.read(form), calc::readGearList(form),
                                                        calc::readPitchList(form), -1, false);
    std::u16string report = std::u16string(calc::kHeaderPitch) + state.text3 +
                            std::u16string(calc::kHeaderTolerance) + state.text4 +
                            std::u16string(calc::kLineEnd);
    report += calc::kHeaderColumns;
    report += calc::kLineEnd;
    report += walk.lines;
    report += calc::kAllFound;
    report += calc::kLineEnd;
    return calc::utf16ToUtf8(report);
}

// The benchmark's name for the output format `index` (text, json, csv).
constexpr std::string_view kFormats[] = {"text", "json", "csv"};

// The runner on `args` followed by --format and the format of range(0), output discarded.
void runnerInFormat(benchmark::State& bench, std::vector<std::string_view> args) {
    const std::string_view format = kFormats[static_cast<std::size_t>(bench.range(0))];
    args.insert(args.end(), {"--format", format});
    bench.SetLabel(std::string(format));
    NullBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        std::istringstream in;
        std::ostringstream err;
        benchmark::DoNotOptimize(cli::runMain(args, in, out, err, output::Language::English));
    }
}

void AllFitRunner(benchmark::State& bench) {
    runnerInFormat(bench, kAllFitArgs);
}

void ChartAllTrainsRunner(benchmark::State& bench) {
    runnerInFormat(bench, withLathe({"chart", "all", "--all"}, {}));
}

// The baseline the runner is held against.
void AllFitPlainWalk(benchmark::State& bench) {
    std::istringstream noInput;
    const calc::FormState state = cli::parseCommandLine(kAllFitArgs, noInput)->lathe.boxes;
    if (plainWalkReport(state) != runnerOutput()) {
        bench.SkipWithError("the walk and the runner write different reports");
        return;
    }
    NullBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        const std::string report = plainWalkReport(state);
        out.write(report.data(), static_cast<std::streamsize>(report.size()));
    }
}

// A form file on standard input whose pitch box holds range(0) million digits: reading the file,
// the run's 190 passes and writing the report, which repeats the box in its header.
void HugePitchBoxRunner(benchmark::State& bench) {
    const auto digits = static_cast<std::size_t>(bench.range(0)) * 1'000'000;
    const std::string formFile = "Text3=" + std::string(digits, '9') + "\nText4=0.0001\n";
    const std::vector<std::string_view> args = {"--form", "-"};
    NullBuffer discard;
    std::ostream out(&discard);
    for (auto _ : bench) {
        bench.PauseTiming();
        std::istringstream in(formFile);
        bench.ResumeTiming();
        std::ostringstream err;
        benchmark::DoNotOptimize(cli::runMain(args, in, out, err, output::Language::English));
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(digits));
}

} // namespace

BENCHMARK(AllFitRunner)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(AllFitPlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartAllTrainsRunner)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(HugePitchBoxRunner)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
