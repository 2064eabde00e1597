#pragma once

// The search pass written as plainly as it can be: every train evaluated in walk order, nothing
// skipped. The tests and the fuzz target hold the real pass against it.

#include <cmath>
#include <string>

#include "calc/gear_lists.h"
#include "calc/number_text.h"
#include "calc/search_pass.h"

namespace calc::test {

struct Walk {
    std::u16string lines;
    bool enteredGearsFit = false;
};

// The pass as the walk over i, j, k, m and q describes it; with `onlyTrial` only the trains that
// use the gear in `trialSlot`.
inline Walk plainWalk(const PassInputs& in, const GearList& gears, const PitchList& pitches,
                      int trialSlot, bool onlyTrial) {
    Walk walk;
    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    auto fixedWidth = [](std::u16string text, std::size_t width) {
        text.resize(width, u' ');
        return text;
    };
    for (int i = 0; i < in.spindleCount; ++i)
        for (int j = 0; j <= pitches.lastPitch; ++j)
            for (int k = 2; k <= gears.lastGear; ++k)
                for (int m = gears.lastGear; m >= 2; --m)
                    for (int q = in.fixed ? 1 : gears.lastGear; in.fixed ? q == 1 : q >= m; --q) {
                        const bool usesTrial = k == trialSlot || m == trialSlot || q == trialSlot;
                        if (onlyTrial && !usesTrial)
                            continue;
                        const double S = in.spindle[static_cast<std::size_t>(i)];
                        const double P = pitches.slot[static_cast<std::size_t>(j)];
                        double A = S * P;
                        A = A * gear(k);
                        A = A * in.leadScrew;
                        A = A / gear(m);
                        A = A / gear(q);
                        A = A / in.existingSpindle;
                        if (!(std::fabs(A - in.pitch) <= in.tolerance))
                            continue;
                        walk.enteredGearsFit = walk.enteredGearsFit || !usesTrial;
                        walk.lines +=
                            fixedWidth(in.spindleText[static_cast<std::size_t>(i)] + u"/" +
                                           FormatNumber(gear(m)) + u" x" + FormatNumber(gear(k)) +
                                           u"/ " + FormatNumber(gear(q)),
                                       22) +
                            fixedWidth(FormatNumber(RoundTo4(A)), 10) + u"/ " +
                            fixedWidth(FormatNumber(P), 5) + u"/   " +
                            FormatNumber(RoundTo4(A - in.pitch)) + u"\r\n";
                    }
    return walk;
}

} // namespace calc::test
