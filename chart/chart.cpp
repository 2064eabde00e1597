#include "chart/chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/texts.h"
#include "calc/utf.h"
#include "chart/as_it_stands.h"
#include "chart/dial_advice.h"
#include "chart/exact_lead.h"
#include "chart/new_gears.h"
#include "chart/row_notes.h"
#include "chart/row_search.h"
#include "form/quoted.h"
#include "form/shortest_number.h"

namespace chart {
namespace {

RowStatus statusOf(const ChartRow& row) {
    if (row.settingAsItStands)
        return RowStatus::NoChange;
    if (!row.best)
        return RowStatus::Nothing;
    return row.trains[*row.best].needsNewGears() ? RowStatus::NeedsNewGear : RowStatus::Stocked;
}

std::string toleranceText(const Tolerance& tolerance, double lead) {
    if (!tolerance.relative)
        return tolerance.text;
    return form::shortestNumber(lead * (tolerance.value / 100));
}

// The chart without rows: what every row is made with.
Chart chartHeading(const ChartRequest& request, const NewGearSearch& search) {
    const lathe::Lathe& lathe = *request.lathe;
    Chart chart;
    chart.unit = lathe.unit;
    chart.tolerance = request.tolerance;
    chart.over = engagementLength(request);
    chart.starts = request.starts;
    chart.checksFit = lathe.geometry.has_value();
    chart.studs = lathe.studs;
    chart.pairsSearched = search.pairs;
    if (const std::optional<lathe::ThreadDial>& dial = lathe.threadDial) {
        chart.dialGears = static_cast<int>(dial->gears.size());
        chart.dialMarks = dial->marks;
    }
    chart.plateSettings = lathe::plateSettings(lathe);
    return chart;
}

// A row before its search, with its tolerance as a length and its exact lead, if any.
struct PlannedRow {
    ChartRow row;
    double tolerance = 0;
    std::optional<mpq_class> exactLead;
};

// The row of `item` with its lead and the pitch and tolerance texts. Fails with one line naming
// the item when its lead or tolerance is out of range.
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

// Whether a row with trains searched wants new gears: no train of the gears on hand that fits
// cuts it.
bool wantsNewGears(const ChartRow& row) {
    return !row.best || row.trains[*row.best].needsNewGears() || misfits(row.trains[*row.best]);
}

// What a row shows: the exact lead it cuts, and the trains searched for it (none when the lathe
// cuts it as it stands).
struct Shown {
    std::optional<mpq_class> lead;
    const FoundTrains* found = nullptr;
};

// Chooses what `row` shows: the setting that cuts it within `tolerance` as the lathe stands,
// else the trains `rows` finds for it, searched by a target kept in `targets`.
Shown chooseShown(ChartRow& row, const PlannedRow& planned, const ChartRequest& request,
                  const std::optional<SettingsAsTheyStand>& asItStands, RowSearch& rows,
                  std::vector<SearchTarget>& targets) {
    if (asItStands)
        row.settingAsItStands = asItStands->settingFor(row.lead, planned.tolerance);
    if (row.settingAsItStands)
        return {exactSetting(*row.settingAsItStands, rows.space()), nullptr};
    targets.push_back(
        searchTarget(planned.exactLead, row.lead, request.tolerance, planned.tolerance));
    const FoundTrains& found = rows.of(targets.back(), row.lead);
    row.trains = found.trains;
    if (row.trains.empty())
        return {std::nullopt, &found};
    row.best = 0;
    return {found.leads.front(), &found};
}

// A chart whose rows cannot be worked out: the existing pair has no spindle-side gear.
Chart chartWithoutSpindleGear(Chart chart, std::vector<PlannedRow> planned) {
    chart.messages.push_back(calc::utf16ToUtf8(calc::kNoSpindleGearMessage));
    for (PlannedRow& row : planned) {
        row.row.status = RowStatus::NoSpindleGear;
        row.row.notes = rowNotes(row.row, chart);
        chart.rows.push_back(std::move(row.row));
    }
    return chart;
}

} // namespace

int heldOf(const Chart& chart, int teeth) {
    const auto found = std::ranges::find(chart.gearsOnHand, teeth, &lathe::GearCount::teeth);
    return found == chart.gearsOnHand.end() ? 0 : found->count;
}

result::Expected<Chart> makeChart(const ChartRequest& request, const NewGearSearch& search) {
    const lathe::Lathe& lathe = *request.lathe;
    Chart chart = chartHeading(request, search);
    std::vector<PlannedRow> planned;
    for (const ChartItem& item : request.items) {
        result::Expected<PlannedRow> row = plannedRow(item, request);
        if (!row)
            return result::Unexpected(std::move(row).error());
        planned.push_back(std::move(*row));
    }
    if (lathe.boxes.text1[0].empty())
        return chartWithoutSpindleGear(std::move(chart), std::move(planned));

    RowSearch rows(lathe, request.onlyFitting, search.pairs);
    chart.gearsOnHand = rows.space().gears;
    chart.fewestNewTeeth = rows.newGearRange().lowest;
    chart.mostNewTeeth = rows.newGearRange().highest;
    // lead_screw=: nothing but change gears turns the lead screw, so no row is cut as it stands.
    const std::optional<SettingsAsTheyStand> asItStands =
        lathe.leadScrewOnly ? std::nullopt : std::optional(SettingsAsTheyStand(lathe.boxes));
    const std::optional<ExactDial> dial = exactDial(lathe);
    std::vector<SearchTarget> targets;
    targets.reserve(planned.size()); // the rows wanting new gears point into it
    std::vector<RowWanting> wanting;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        if (search.progress &&
            !search.progress(static_cast<double>(i) / static_cast<double>(planned.size())))
            return result::Unexpected(std::string(kSearchStopped));
        ChartRow& row = chart.rows.emplace_back(std::move(planned[i].row));
        const Shown shown = chooseShown(row, planned[i], request, asItStands, rows, targets);
        row.status = statusOf(row);
        if (shown.found && wantsNewGears(row))
            wanting.push_back({i, &targets.back(), shown.found});
        if (dial && shown.lead)
            row.dial = dialAdvice(*dial, shown.lead);
    }
    for (ChartRow& row : chart.rows)
        row.notes = rowNotes(row, chart);
    NewGears newGears = rankGears(chart, wanting);
    chart.gearsToBuy = std::move(newGears.single);
    chart.gearPairsToBuy = std::move(newGears.pairs);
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
