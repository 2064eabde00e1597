#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/request.h"
#include "lathe/lathe_file.h"
#include "result/expected.h"

namespace chart_window {

// What the threads panel asks for: which threads to chart, and how closely.
struct ThreadChoice {
    std::vector<std::string> series; // the ticked built-in series' names
    std::string ownPitches;          // the runner's --pitches list; may be empty
    std::string tolerance = "0.05%"; // a length in the lathe's unit or a percentage
    std::string over; // the length the lead error is shown over; blank: 25 mm or 1 in
    int starts = 1;
    bool onlyFitting = false; // holds only for a lathe with a geometry
};

// A choice of the panel that does not read: the value at fault (for the own pitches, the first
// one that does not read) and the runner's reason.
enum class ChoiceField { OwnPitches, Tolerance, Over };
struct ChoiceError {
    ChoiceField field;
    std::string value;
    std::string reason;
};

// The chart request for `lathe` and `choice`: the series in the chart's order, then the own
// pitches. Fails with every field that does not read.
result::Expected<chart::ChartRequest, std::vector<ChoiceError>>
chartRequest(std::shared_ptr<const lathe::Lathe> lathe, const ThreadChoice& choice);

} // namespace chart_window
