#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/form_state.h"
#include "calc/report.h"
#include "calc/report_sink.h"
#include "calc/search_pass.h"
#include "calc/state_form.h"
#include "chart/pair_band.h"

namespace chart {
namespace {

// The band only prunes: every pair whose pass through both new gears fits a train is among the
// seconds it keeps, in normal and fixed mode, for fine, coarse and wide-tolerance pitches, and
// for a first gear as the idler (1 / b). It still leaves most pairs out of a fine pitch.
TEST(PairBand, KeepsEveryPairAPassFits) {
    struct Case {
        const char16_t* pitch;
        const char16_t* tolerance;
        bool fixed;
    };
    const Case cases[] = {{u"0.3", u"0.0001", false},    {u"0.45357", u"0.0001", false},
                          {u"5.08", u"0.0001", false},   {u"0.3", u"0.0001", true},
                          {u"2.54", u"0.01", true},      {u"1.1", u"0.5", false},
                          {u"0.0125", u"0.00001", false}};
    std::size_t confirmed = 0; // pairs a pass fits: the check above is not empty
    for (const Case& c : cases) {
        SCOPED_TRACE(std::u16string(c.pitch).size());
        calc::FormState state; // the design values
        state.text3 = c.pitch;
        state.text4 = c.tolerance;
        state.check1 = c.fixed;
        const calc::StateForm form(state);
        calc::PassInputsReader reader;
        const calc::PassInputs& inputs = reader.read(form);
        const calc::GearList entered = calc::readGearList(form);
        const calc::PitchList pitches = calc::readPitchList(form);
        const PairBand band(inputs, entered, pitches);
        std::size_t kept = 0;
        std::size_t all = 0;
        // First gears that no entered gear has, so that a listed train's teeth tell its slots.
        for (int first = 13; first <= calc::kLastTrialTeeth; first += 10) {
            const std::vector<std::uint8_t>& seconds = band.secondsFor(first);
            const calc::GearList withFirst = calc::withTrialGear(entered, first);
            calc::SearchPasses passes;
            for (int second = first; second <= calc::kLastTrialTeeth; ++second) {
                calc::DroppedReport dropped;
                calc::Report report(&dropped);
                bool throughBoth = false;
                const calc::GearList gears = calc::withTrialGear(withFirst, second);
                passes.pass(inputs, gears, pitches, calc::trialScope(withFirst, true), report,
                            [&](const calc::ListedTrain& train) {
                                const int uses = (train.driverGear == first) +
                                                 (train.drivenGear == first) +
                                                 (train.leadScrewGear == first);
                                throughBoth = throughBoth || uses >= (first == second ? 2 : 1);
                            });
                const bool keeps = std::ranges::binary_search(seconds, second);
                EXPECT_TRUE(keeps || !throughBoth) << first << " and " << second;
                kept += keeps ? 1 : 0;
                confirmed += throughBoth ? 1 : 0;
                ++all;
            }
        }
        if (std::u16string(c.tolerance) == u"0.0001" && !c.fixed) {
            EXPECT_LT(kept * 4, all);
        }
    }
    EXPECT_GT(confirmed, 50u) << confirmed;
}

} // namespace
} // namespace chart
