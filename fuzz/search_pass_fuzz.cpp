// One search pass on arbitrary numbers against the walk written as plainly as it can be: every
// train evaluated in order, nothing skipped. The pass may rule trains out without evaluating
// them; it must list exactly the trains the plain walk lists, with the same lines, for whole
// passes and for passes that only look at the trains with the trial gear.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "calc/search_pass.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/plain_walk.h"

namespace {

// Takes values from the fuzzer's bytes; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // Mostly the numbers a machinist types, now and then any double at all (no NaN: no box
    // reads as NaN).
    double number() {
        const std::uint8_t kind = byte();
        if (kind < 0xC0)
            return kind;
        double value = 0;
        for (std::size_t i = 0; i < sizeof value; ++i) {
            const std::uint8_t b = byte();
            std::memcpy(reinterpret_cast<unsigned char*>(&value) + i, &b, 1);
        }
        return std::isnan(value) ? 0 : value;
    }

    double positive() {
        const double value = std::fabs(number());
        return value > 0 ? value : 1;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    calc::GearList gears;
    gears.lastGear = 2 + bytes.byte() % 8;
    for (int slot = 1; slot <= gears.lastGear; ++slot)
        gears.slot[static_cast<std::size_t>(slot)] = bytes.positive();
    calc::PitchList pitches;
    pitches.lastPitch = bytes.byte() % 4;
    for (int j = 0; j <= pitches.lastPitch; ++j)
        pitches.slot[static_cast<std::size_t>(j)] = bytes.positive();
    calc::PassInputs in;
    in.spindleCount = 1 + bytes.byte() % 3;
    for (std::size_t i = 0; i < calc::kText5Count; ++i) {
        in.spindle[i] = bytes.number();
        in.spindleText[i] = calc::FormatNumber(in.spindle[i]).substr(1);
    }
    in.leadScrew = bytes.number();
    in.existingSpindle = bytes.number();
    in.fixed = bytes.byte() % 2 == 1;
    const int trialSlot = 2 + bytes.byte() % (gears.lastGear - 1);
    // The pitch to cut near that of one train, so that trains fit.
    const auto gear = [&gears, &bytes] {
        return gears.slot[static_cast<std::size_t>(2 + bytes.byte() % (gears.lastGear - 1))];
    };
    double near = in.spindle[0] * pitches.slot[0];
    near = near * gear();
    near = near * in.leadScrew;
    near = near / gear();
    near = near / gear();
    near = near / in.existingSpindle;
    in.pitch = bytes.byte() % 2 == 0 ? near : bytes.number();
    in.tolerance = bytes.byte() % 2 == 0 ? std::fabs(bytes.number()) * 1e-6 : bytes.number();
    if (std::isnan(in.pitch))
        in.pitch = 0;

    for (const bool onlyTrial : {false, true}) {
        calc::Report report;
        const calc::PassResult result =
            calc::SearchPass(in, gears, pitches, {trialSlot, onlyTrial}, report);
        const calc::test::Walk walk =
            calc::test::plainWalk(in, gears, pitches, trialSlot, onlyTrial);
        fuzzCheck(report.text() == walk.lines, "the pass lists what the plain walk lists");
        fuzzCheck(
            static_cast<std::size_t>(result.matchCount) ==
                static_cast<std::size_t>(std::count(walk.lines.begin(), walk.lines.end(), u'\n')),
            "the match count is the number of lines");
        if (!onlyTrial)
            fuzzCheck(result.enteredGearsFit == walk.enteredGearsFit,
                      "the pass tells whether a train without the trial gear fitted");
    }
    return 0;
}
