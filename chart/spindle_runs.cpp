/*
 * Runs a chart row over one or more copies of the request's form and merges the results. When the
 * spindle gear is a change gear, rowForms spreads the distinct tooth counts on hand over the Text5
 * boxes, kText5Count at a time, one form per group. runRowOnForms runs each form in turn, keeps
 * the best outcome and all listed trains, and keeps each message once.
 */
#include "chart/spindle_runs.h"

#include <algorithm>

#include "chart/target.h"
#include "form/shortest_number.h"

namespace chart {
namespace {

// Smaller is better when runs are merged.
int outcomeRank(calc::RunOutcome outcome) {
    switch (outcome) {
    case calc::RunOutcome::AllFound:
        return 0;
    case calc::RunOutcome::FiveExamples:
        return 1;
    case calc::RunOutcome::TriedUpTo200:
        return 2;
    case calc::RunOutcome::NoSpindleGear:
    case calc::RunOutcome::Stopped:
        break;
    }
    // NoSpindleGear, Stopped and any value the switch does not name rank last.
    return 3;
}

} // namespace

std::vector<RowForm> rowForms(const ChartRequest& request, const GearsOnHand& onHand) {
    const lathe::Lathe& lathe = *request.lathe;
    std::vector<RowForm> forms;
    auto add = [&](const calc::FormState& form) {
        forms.push_back({form, ExactTrains(form, lathe.givenSettings, lathe.unit)});
    };
    const std::vector<double>& teeth = onHand.distinctTeeth();
    if (!onHand.spindleIsChangeGear() || teeth.empty()) {
        add(lathe.boxes);
        return forms;
    }
    for (std::size_t first = 0; first < teeth.size();
         first += static_cast<std::size_t>(calc::kText5Count)) {
        calc::FormState form = lathe.boxes;
        for (std::size_t i = 0; i < form.text5.size(); ++i) {
            // Boxes past the last tooth count are cleared: with three boxes, 7 counts give forms
            // of 3, 3 and 1, the last with two empty boxes.
            const std::string text =
                first + i < teeth.size() ? form::shortestNumber(teeth[first + i]) : std::string();
            form.text5[i].assign(text.begin(), text.end());
        }
        add(form);
    }
    return forms;
}

RowRun runRowOnForms(const std::vector<RowForm>& forms, const std::string& pitchText,
                     const std::string& toleranceText, double lead,
                     const std::optional<mpq_class>& exactLead) {
    RowRun merged;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        RowRun run =
            runRow(forms[i].form, pitchText, toleranceText, lead, exactLead, forms[i].exactTrains);
        // The first run sets the outcome even when its rank is worst; later runs replace it only
        // when strictly better, so ties keep the earlier run.
        if (i == 0 || outcomeRank(run.outcome) < outcomeRank(merged.outcome))
            merged.outcome = run.outcome;
        std::move(run.trains.begin(), run.trains.end(), std::back_inserter(merged.trains));
        for (std::string& message : run.messages)
            if (std::ranges::find(merged.messages, message) == merged.messages.end())
                merged.messages.push_back(std::move(message));
    }
    return merged;
}

} // namespace chart
