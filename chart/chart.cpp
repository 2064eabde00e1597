#include "chart/chart.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <utility>

#include "chart/exact_train.h"
#include "chart/gears_on_hand.h"
#include "chart/gears_to_buy.h"
#include "chart/ranking.h"
#include "chart/row_notes.h"
#include "chart/row_run.h"

namespace chart {
namespace {

RowStatus statusOf(const ChartRow& row) {
    if (row.outcome == calc::RunOutcome::NoSpindleGear)
        return RowStatus::NoSpindleGear;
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

std::vector<int> exampleTeeth(const std::vector<ChartTrain>& trains) {
    std::vector<int> teeth;
    for (const ChartTrain& train : trains)
        if (train.numbers.trialTeeth != 0 &&
            (teeth.empty() || teeth.back() != train.numbers.trialTeeth))
            teeth.push_back(train.numbers.trialTeeth);
    return teeth;
}

// Tells each train whether it fits on the lathe, and drops those that do not when asked to.
void checkFits(std::vector<ChartTrain>& trains, const lathe::Geometry& geometry, bool onlyFitting) {
    for (ChartTrain& train : trains)
        train.fit = lathe::checkFit(geometry, lathe::trainGears(train.numbers));
    if (onlyFitting)
        std::erase_if(trains, misfits);
}

std::vector<GearSuggestion> rankGears(const calc::FormState& form,
                                      const std::vector<ChartRow>& rows) {
    std::map<int, GearSuggestion> byTeeth;
    std::map<std::pair<std::string, std::string>, std::vector<int>> fitsByRun;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& row = rows[i];
        if (row.status != RowStatus::NeedsNewGear && row.status != RowStatus::Nothing)
            continue;
        const std::pair key{row.pitchText, row.toleranceText};
        auto found = fitsByRun.find(key);
        if (found == fitsByRun.end()) {
            const UnfitRun run{row.pitchText, row.toleranceText, row.outcome,
                               exampleTeeth(row.trains)};
            found = fitsByRun.emplace(key, teethThatFit(form, run)).first;
        }
        for (const int teeth : found->second) {
            GearSuggestion& suggestion = byTeeth[teeth];
            suggestion.teeth = teeth;
            suggestion.rows.push_back(i);
        }
    }
    std::vector<GearSuggestion> ranked;
    for (auto& [teeth, suggestion] : byTeeth)
        ranked.push_back(std::move(suggestion));
    // Most rows first; among equals the smaller gear, which is cheaper and fits more easily.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.rows.size() > b.rows.size(); });
    constexpr std::size_t kShown = 5;
    if (ranked.size() > kShown)
        ranked.resize(kShown);
    return ranked;
}

} // namespace

std::optional<Chart> makeChart(const ChartRequest& request, std::string& error) {
    Chart chart;
    chart.unit = request.unit;
    chart.tolerance = request.tolerance;
    chart.over = engagementLength(request);
    chart.starts = request.starts;
    chart.checksFit = request.geometry.has_value();
    const GearsOnHand onHand(request.form, request.gearCounts, request.spindleIsChangeGear);
    const ExactTrains exactTrains(request.form, request.givenSettings, request.unit);
    std::map<RunKey, RowRun> runs;
    for (const ChartItem& item : request.items) {
        ChartRow row;
        row.series = item.series;
        row.designation = item.designation;
        row.target = item.target;
        row.lead = targetLead(item.target, request.unit, request.starts);
        const double tolerance = request.tolerance.relative
                                     ? row.lead * (request.tolerance.value / 100)
                                     : request.tolerance.value;
        if (!std::isfinite(row.lead) || !(row.lead > 0) || !std::isfinite(tolerance)) {
            error = "\"" + item.designation + "\": its lead is out of range";
            return std::nullopt;
        }
        row.pitchText = shortestText(row.lead);
        row.toleranceText = toleranceText(request.tolerance, row.lead);
        const std::optional<mpq_class> exactLead =
            exactTargetLead(item.target, request.unit, request.starts);
        const RunKey key{row.pitchText, row.toleranceText, keyText(exactLead)};
        auto run = runs.find(key);
        if (run == runs.end()) {
            run = runs.emplace(key, runRow(request.form, row.pitchText, row.toleranceText, row.lead,
                                           exactLead, exactTrains))
                      .first;
            for (ChartTrain& train : run->second.trains)
                train.missingGears = missingGears(train.numbers, onHand);
            for (const std::string& message : run->second.messages)
                if (std::find(chart.messages.begin(), chart.messages.end(), message) ==
                    chart.messages.end())
                    chart.messages.push_back(message);
        }
        row.outcome = run->second.outcome;
        row.trains = run->second.trains;
        if (request.geometry)
            checkFits(row.trains, *request.geometry, request.onlyFitting);
        row.best = bestTrain(row.trains, row.lead);
        row.status = statusOf(row);
        row.notes = rowNotes(row, onHand);
        chart.rows.push_back(std::move(row));
    }
    chart.gearsToBuy = rankGears(request.form, chart.rows);
    return chart;
}

double relativeError(const ChartRow& row, const ChartTrain& train) {
    return train.error / row.lead;
}

double leadError(const ChartRow& row, const ChartTrain& train, double over) {
    return relativeError(row, train) * over;
}

} // namespace chart
