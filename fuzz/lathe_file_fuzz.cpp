// The runner's lathe file reader on any bytes given as `--lathe -`: either one clear line of
// error naming the line (or what the whole file lacks), or a lathe whose geometry gives sane fits.
// Each accepted geometry is tried on a few trains, small and huge, and the banjo's setting of every
// fitting one must lie within the file's stud distance and slot, at an angle from 0 to 180 degrees.

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "fuzz/fuzz_check.h"
#include "lathe/geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream standardInput(std::string(reinterpret_cast<const char*>(data), size));
    const std::string_view args[] = {"--lathe", "-"};
    const result::Expected<cli::CommandLine> read = cli::parseCommandLine(args, standardInput);
    if (!read) {
        const std::string& error = read.error();
        fuzzCheck(error.starts_with("standard input, line ") ||
                      error.starts_with("standard input, the lathe file gives "),
                  "the error names the line, or what the file as a whole lacks");
        fuzzCheckErrorLine(error);
        return 0;
    }
    const cli::CommandLine& commandLine = *read;
    if (!commandLine.lathe.geometry)
        return 0;
    const lathe::Geometry& geometry = *commandLine.lathe.geometry;
    fuzzCheck(geometry.module > 0 && std::isfinite(geometry.module), "a finite module above 0");
    // One stud (a compound, an idler, huge gears) and two (a double compound, an idler first).
    const lathe::TrainTeeth trains[] = {
        {20, {{{40, 30}}}, 1, 50},
        {38, {{{120, 108}}}, 1, 56},
        {127, {{{12, 200}}}, 1, 12},
        {1e300, {{{1e300, 12}}}, 1, 12},
        {40, {{{60, 60, true}}}, 1, 30},
        {20, {{{50, 25}, {60, 30}}}, 2, 65},
        {20, {{{45, 45, true}, {60, 30}}}, 2, 65},
    };
    for (const lathe::TrainTeeth& train : trains) {
        const lathe::Fit fit = lathe::checkFit(geometry, train);
        fuzzCheck(fit.studs.size() == static_cast<std::size_t>(train.studCount),
                  "every intermediate stud has its place");
        if (!fit.fits())
            continue;
        fuzzCheck(fit.studDistance >= geometry.studDistance.low &&
                      fit.studDistance <= geometry.studDistance.high,
                  "the stud distance used lies within the file's");
        const double slotArm = train.studCount == 1 ? fit.c2 : fit.c3;
        fuzzCheck(!geometry.slot ||
                      (slotArm >= geometry.slot->low && slotArm <= geometry.slot->high),
                  "a fitting train's stud next to the lead screw lies in the slot");
        fuzzCheck(fit.banjoAngle >= 0 && fit.banjoAngle <= 180, "the banjo angle is 0 to 180");
    }
    return 0;
}
