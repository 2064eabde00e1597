#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "chart/chart.h"
#include "chart/spindle_runs.h"
#include "lathe/lathe_file.h"
#include "phrases/language.h"
#include "thread_dial/advice.h"

namespace chart {

// The lathe's thread dial, with the lead screw's pitch exact in the lathe's unit.
struct ExactDial {
    mpq_class leadScrew;
    std::vector<int> gears;
    int marks = 0;
};

// The lathe's thread dial; none without one, or when its lead screw's pitch has no exact reading.
std::optional<ExactDial> exactDial(const lathe::Lathe& lathe);

// The exact lead of what `row` shows: its setting as it stands, or its train's: `rowLead`, the
// row's own exact lead, for an exact train, else from the form whose spindle-side gear it has;
// none without either.
std::optional<mpq_class> shownLead(const ChartRow& row, const std::optional<mpq_class>& rowLead,
                                   const std::vector<RowForm>& forms);

// When the half-nut may close for the exact `lead` a row cuts; none when it is not known.
std::optional<thread_dial::Advice> dialAdvice(const ExactDial& dial,
                                              const std::optional<mpq_class>& lead);

// The advice as a machinist reads the dial ("every second mark (1, 3, 5, 7)"), after the gear to
// fit when the dial comes with several.
std::string halfNutText(const thread_dial::Advice& advice, const Chart& chart,
                        phrases::Language language);

} // namespace chart
