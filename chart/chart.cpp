#include "chart/chart.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <utility>

#include "chart/as_it_stands.h"
#include "chart/dial_advice.h"
#include "chart/exact_lead.h"
#include "chart/exact_train.h"
#include "chart/gears_on_hand.h"
#include "chart/new_gears.h"
#include "chart/ranking.h"
#include "chart/row_notes.h"
#include "chart/row_run.h"
#include "chart/spindle_runs.h"
#include "form/quoted.h"
#include "form/shortest_number.h"

namespace chart {
namespace {

RowStatus statusOf(const ChartRow& row) {
    if (row.outcome == calc::RunOutcome::NoSpindleGear)
        return RowStatus::NoSpindleGear;
    if (row.settingAsItStands)
        return RowStatus::NoChange;
    if (!row.best)
        return RowStatus::Nothing;
    const ChartTrain& best = row.trains[*row.best];
    if (best.numbers.trialTeeth != 0)
        return RowStatus::NeedsNewGear;
    return best.mountable() ? RowStatus::Stocked : RowStatus::ShortOfGears;
}

std::string toleranceText(const Tolerance& tolerance, double lead) {
    if (!tolerance.relative)
        return tolerance.text;
    return form::shortestNumber(lead * (tolerance.value / 100));
}

// Rows that share a pitch and tolerance share one run: the run depends on nothing else. The
// exact lead is part of the key, as it decides which trains are exact.
struct RunKey {
    std::string pitchText;
    std::string toleranceText;
    std::string exactLead; // empty when there is none
    auto operator<=>(const RunKey&) const = default;
};

std::string keyText(const std::optional<mpq_class>& exactLead) {
    return exactLead ? exactLead->get_str() : std::string();
}

// Tells each train whether it fits on the lathe, and drops those that do not when asked to.
void checkFits(std::vector<ChartTrain>& trains, const lathe::Geometry& geometry, bool onlyFitting) {
    for (ChartTrain& train : trains)
        train.fit = lathe::checkFit(geometry, lathe::teethOf(train.numbers));
    if (onlyFitting)
        std::erase_if(trains, misfits);
}

// The gears a row's notes ask for are among the gears to buy, or a note says why not: the
// train does not fit (said already), one new gear cuts the row instead, or it needs more than two.
// Without the search for pairs, whether a pair is to buy is not known.
void noteGearsNotToBuy(Chart& chart, std::size_t index, std::optional<int> oneGear,
                       const NewGearSearch& search) {
    ChartRow& row = chart.rows[index];
    const std::vector<double> asked = gearsTheNotesAskFor(row);
    if (asked.empty() || misfits(row.trains[*row.best]) || toBuyFor(chart, index, asked) ||
        (asked.size() == 2 && !search.pairs))
        return;
    row.notes.push_back(notToBuyNote(oneGear));
}

// The chart without rows: what every row is made with.
Chart chartHeading(const ChartRequest& request) {
    Chart chart;
    chart.unit = request.lathe->unit;
    chart.tolerance = request.tolerance;
    chart.over = engagementLength(request);
    chart.starts = request.starts;
    chart.checksFit = request.lathe->geometry.has_value();
    if (const std::optional<lathe::ThreadDial>& dial = request.lathe->threadDial) {
        chart.dialGears = static_cast<int>(dial->gears.size());
        chart.dialMarks = dial->marks;
    }
    chart.plateSettings = lathe::plateSettings(*request.lathe);
    return chart;
}

// A row before its run, with its tolerance as a length and its exact lead, if any.
struct PlannedRow {
    ChartRow row;
    double tolerance = 0;
    std::optional<mpq_class> exactLead;
};

// The row of `item` with its lead and the pitch and tolerance texts of its run. Fails with one
// line naming the item when its lead or tolerance is out of range.
result::Expected<PlannedRow> plannedRow(const ChartItem& item, const ChartRequest& request) {
    const LengthUnit unit = request.lathe->unit;
    PlannedRow planned;
    ChartRow& row = planned.row;
    row.series = item.series;
    row.designation = item.designation;
    row.target = item.target;
    row.lead = targetLead(item.target, unit, request.starts);
    planned.tolerance = request.tolerance.relative ? row.lead * (request.tolerance.value / 100)
                                                   : request.tolerance.value;
    if (!std::isfinite(row.lead) || !(row.lead > 0) || !std::isfinite(planned.tolerance))
        return result::Unexpected(form::quotedValue(item.designation) +
                                  ": its lead is out of range");
    row.pitchText = form::shortestNumber(row.lead);
    row.toleranceText = toleranceText(request.tolerance, row.lead);
    planned.exactLead = exactTargetLead(item.target, unit, request.starts);
    return planned;
}

// Rows that share a run share its trains: each train's fit is worked out once, and the last
// row of a run takes its trains over instead of copying them.
struct SharedRun {
    RowRun run;
    int rowsLeft = 0;
};

// What every row's run is made on.
struct RunInputs {
    const ChartRequest& request;
    const GearsOnHand& onHand;
    const std::vector<RowForm>& forms;
};

// The run of `planned`: an earlier row's of the same key, or a new one whose trains know the
// gears they lack and whether they fit, its messages added to `messages` once each.
SharedRun& sharedRun(std::map<RunKey, SharedRun>& runs, const PlannedRow& planned,
                     const RunInputs& inputs, std::vector<std::string>& messages) {
    const ChartRow& row = planned.row;
    const RunKey key{row.pitchText, row.toleranceText, keyText(planned.exactLead)};
    if (const auto run = runs.find(key); run != runs.end())
        return run->second;
    SharedRun& shared =
        runs.emplace(key, SharedRun{runRowOnForms(inputs.forms, row.pitchText, row.toleranceText,
                                                  row.lead, planned.exactLead)})
            .first->second;
    for (ChartTrain& train : shared.run.trains)
        train.missingGears = missingGears(train.numbers, inputs.onHand);
    if (const std::optional<lathe::Geometry>& geometry = inputs.request.lathe->geometry)
        checkFits(shared.run.trains, *geometry, inputs.request.onlyFitting);
    for (const std::string& message : shared.run.messages)
        if (std::find(messages.begin(), messages.end(), message) == messages.end())
            messages.push_back(message);
    return shared;
}

// The trains of a row's run: the run's last row takes them over.
std::vector<ChartTrain> takeTrains(SharedRun& shared) {
    if (--shared.rowsLeft == 0)
        return std::move(shared.run.trains);
    return shared.run.trains;
}

// Chooses what `row` shows: the setting that cuts it within `tolerance` as the lathe stands (when
// `asItStands` is given), else its best train; then its status and notes.
void chooseShown(ChartRow& row, const Chart& chart, double tolerance,
                 const std::optional<SettingsAsTheyStand>& asItStands, const GearsOnHand& onHand) {
    if (asItStands)
        row.settingAsItStands = asItStands->settingFor(row.lead, tolerance);
    if (!row.settingAsItStands)
        row.best = bestTrain(row.trains, row.lead);
    row.status = statusOf(row);
    row.notes = rowNotes(row, chart, onHand);
}

// Adds the ranked new gears and pairs of them to buy, and the notes of the rows whose gears are
// not among them. Fails when `search` was stopped.
result::Expected<void> addGearsToBuy(Chart& chart, const ChartRequest& request,
                                     const NewGearSearch& search, const GearsOnHand& onHand,
                                     const std::vector<RowForm>& forms) {
    std::optional<NewGears> newGears = rankGears(request, search, onHand, forms, chart.rows);
    if (!newGears)
        return result::Unexpected(std::string(kSearchStopped));
    chart.gearsToBuy = std::move(newGears->single);
    chart.gearPairsToBuy = std::move(newGears->pairs);
    for (std::size_t i = 0; i < chart.rows.size(); ++i)
        noteGearsNotToBuy(chart, i, newGears->oneGearFor[i], search);
    return {};
}

} // namespace

bool toBuyFor(const Chart& chart, std::size_t index, const std::vector<double>& gears) {
    auto names = [index](const auto& suggestion) {
        return std::ranges::find(suggestion.rows, index) != suggestion.rows.end();
    };
    if (gears.size() == 1)
        return std::ranges::any_of(chart.gearsToBuy, [&](const GearSuggestion& suggestion) {
            return suggestion.teeth == gears[0] && names(suggestion);
        });
    return gears.size() == 2 &&
           std::ranges::any_of(chart.gearPairsToBuy, [&](const PairSuggestion& pair) {
               return pair.first.teeth == gears[0] && pair.second.teeth == gears[1] && names(pair);
           });
}

result::Expected<Chart> makeChart(const ChartRequest& request, const NewGearSearch& search) {
    const lathe::Lathe& lathe = *request.lathe;
    Chart chart = chartHeading(request);
    const GearsOnHand onHand(lathe);
    const std::vector<RowForm> forms = rowForms(request, onHand);
    std::map<RunKey, SharedRun> runs;
    std::vector<std::pair<SharedRun*, double>> rowRuns; // each row's run and tolerance
    std::vector<std::optional<mpq_class>> exactLeads;   // each row's, for its thread dial
    for (const ChartItem& item : request.items) {
        result::Expected<PlannedRow> planned = plannedRow(item, request);
        if (!planned)
            return result::Unexpected(std::move(planned).error());
        SharedRun& run = sharedRun(runs, *planned, {request, onHand, forms}, chart.messages);
        ++run.rowsLeft;
        rowRuns.emplace_back(&run, planned->tolerance);
        exactLeads.push_back(std::move(planned->exactLead));
        chart.rows.push_back(std::move(planned->row));
    }
    // lead_screw=: nothing but change gears turns the lead screw, so no row is cut as it stands.
    const std::optional<SettingsAsTheyStand> asItStands =
        lathe.leadScrewOnly ? std::nullopt : std::optional(SettingsAsTheyStand(lathe.boxes));
    const std::optional<ExactDial> dial = exactDial(lathe);
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        ChartRow& row = chart.rows[i];
        row.outcome = rowRuns[i].first->run.outcome;
        row.trains = takeTrains(*rowRuns[i].first);
        chooseShown(row, chart, rowRuns[i].second, asItStands, onHand);
        if (dial)
            row.dial = dialAdvice(*dial, shownLead(row, exactLeads[i], forms));
    }
    if (result::Expected<void> added = addGearsToBuy(chart, request, search, onHand, forms); !added)
        return result::Unexpected(std::move(added).error());
    if (search.progress)
        search.progress(1);
    return chart;
}

double relativeError(const ChartRow& row, const ChartTrain& train) {
    return train.error / row.lead;
}

double leadError(const ChartRow& row, const ChartTrain& train, double over) {
    return relativeError(row, train) * over;
}

} // namespace chart
