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
    const lathe::TrainGears trains[] = {
        {20, 40, 30, 50}, {38, 120, 108, 56}, {127, 12, 200, 12}, {1e300, 1e300, 12, 12}};
    for (const lathe::TrainGears& train : trains) {
        const lathe::Fit fit = lathe::checkFit(geometry, train);
        if (!fit.fits())
            continue;
        fuzzCheck(fit.studDistance >= geometry.studDistance.low &&
                      fit.studDistance <= geometry.studDistance.high,
                  "the stud distance used lies within the file's");
        fuzzCheck(!geometry.slot || (fit.c2 >= geometry.slot->low && fit.c2 <= geometry.slot->high),
                  "a fitting train's intermediate stud lies in the slot");
        fuzzCheck(fit.banjoAngle >= 0 && fit.banjoAngle <= 180, "the banjo angle is 0 to 180");
    }
    return 0;
}
