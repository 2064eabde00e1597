#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "chart/chart.h"
#include "lathe/lathe_file.h"
#include "phrases/language.h"
#include "thread_dial/advice.h"
#include "train_search/search_space.h"

namespace chart {

// The lathe's thread dial, with the lead screw's pitch exact in the lathe's unit.
struct ExactDial {
    mpq_class leadScrew;
    std::vector<int> gears;
    int marks = 0;
};

// The lathe's thread dial; none without one, or when its lead screw's pitch has no exact reading.
std::optional<ExactDial> exactDial(const lathe::Lathe& lathe);

// The exact pitch of the setting that reads as `setting`; none when no setting of `space` does.
std::optional<mpq_class> exactSetting(double setting, const train_search::SearchSpace& space);

// When the half-nut may close for the exact `lead` a row cuts; none when it is not known.
std::optional<thread_dial::Advice> dialAdvice(const ExactDial& dial,
                                              const std::optional<mpq_class>& lead);

// The advice as a machinist reads the dial ("every second mark (1, 3, 5, 7)"), after the gear to
// fit when the dial comes with several.
std::string halfNutText(const thread_dial::Advice& advice, const Chart& chart,
                        phrases::Language language);

} // namespace chart
