#include "chart/chart.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <utility>

#include "chart/as_it_stands.h"
#include "chart/exact_lead.h"
#include "chart/exact_train.h"
#include "chart/gears_on_hand.h"
#include "chart/new_gears.h"
#include "chart/ranking.h"
#include "chart/row_notes.h"
#include "chart/row_run.h"
#include "chart/spindle_runs.h"
#include "form/quoted.h"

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
    return shortestText(lead * (tolerance.value / 100));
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
        train.fit = lathe::checkFit(geometry, lathe::trainGears(train.numbers));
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
    Chart chart;
    chart.unit = request.unit;
    chart.tolerance = request.tolerance;
    chart.over = engagementLength(request);
    chart.starts = request.starts;
    chart.checksFit = request.geometry.has_value();
    const GearsOnHand onHand(request.form, request.gearCounts, request.spindleIsChangeGear);
    const SettingsAsTheyStand asItStands(request.form);
    const std::vector<RowForm> forms = rowForms(request, onHand);
    // Rows that share a run share its trains: each train's fit is worked out once, and the last
    // row of a run takes its trains over instead of copying them.
    struct SharedRun {
        RowRun run;
        int rowsLeft = 0;
    };
    std::map<RunKey, SharedRun> runs;
    std::vector<std::pair<SharedRun*, double>> rowRuns; // each row's run and tolerance
    for (const ChartItem& item : request.items) {
        ChartRow row;
        row.series = item.series;
        row.designation = item.designation;
        row.target = item.target;
        row.lead = targetLead(item.target, request.unit, request.starts);
        const double tolerance = request.tolerance.relative
                                     ? row.lead * (request.tolerance.value / 100)
                                     : request.tolerance.value;
        if (!std::isfinite(row.lead) || !(row.lead > 0) || !std::isfinite(tolerance))
            return result::Unexpected(form::quotedValue(item.designation) +
                                      ": its lead is out of range");
        row.pitchText = shortestText(row.lead);
        row.toleranceText = toleranceText(request.tolerance, row.lead);
        const std::optional<mpq_class> exactLead =
            exactTargetLead(item.target, request.unit, request.starts);
        const RunKey key{row.pitchText, row.toleranceText, keyText(exactLead)};
        auto run = runs.find(key);
        if (run == runs.end()) {
            run = runs.emplace(key, SharedRun{runRowOnForms(forms, row.pitchText, row.toleranceText,
                                                            row.lead, exactLead)})
                      .first;
            RowRun& made = run->second.run;
            for (ChartTrain& train : made.trains)
                train.missingGears = missingGears(train.numbers, onHand);
            if (request.geometry)
                checkFits(made.trains, *request.geometry, request.onlyFitting);
            for (const std::string& message : made.messages)
                if (std::find(chart.messages.begin(), chart.messages.end(), message) ==
                    chart.messages.end())
                    chart.messages.push_back(message);
        }
        ++run->second.rowsLeft;
        rowRuns.emplace_back(&run->second, tolerance);
        chart.rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        ChartRow& row = chart.rows[i];
        SharedRun& shared = *rowRuns[i].first;
        row.outcome = shared.run.outcome;
        if (--shared.rowsLeft == 0)
            row.trains = std::move(shared.run.trains);
        else
            row.trains = shared.run.trains;
        if (!request.leadScrewOnly)
            row.settingAsItStands = asItStands.settingFor(row.lead, rowRuns[i].second);
        if (!row.settingAsItStands)
            row.best = bestTrain(row.trains, row.lead);
        row.status = statusOf(row);
        row.notes = rowNotes(row, onHand);
    }
    std::optional<NewGears> newGears = rankGears(request, search, onHand, forms, chart.rows);
    if (!newGears)
        return result::Unexpected(std::string(kSearchStopped));
    chart.gearsToBuy = std::move(newGears->single);
    chart.gearPairsToBuy = std::move(newGears->pairs);
    for (std::size_t i = 0; i < chart.rows.size(); ++i)
        noteGearsNotToBuy(chart, i, newGears->oneGearFor[i], search);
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
