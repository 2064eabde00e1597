#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "chart/formats.h"
#include "chart/row_notes.h"
#include "output/field.h"
#include "output/run_record.h"
#include "output/train_fields.h"

namespace chart {

// A row as the structured formats show it; `gearsToBuy` lists the suggested new gears that fix
// it ("57 63"), `notes` its notes ("a; b"); both outlive the field values that view them.
struct RowRecord {
    const Chart& chart;
    const ChartRow& row;
    std::string gearsToBuy;
    std::string notes = joinedNotes(row.notes);
};

// A listed train of a row; `shown` marks the one the row shows.
struct TrainRecord {
    const Chart& chart;
    const ChartRow& row;
    const ChartTrain& train;
    bool shown;
    // Its gears' tooth counts in the order they are mounted, an idler once, and the tooth counts
    // to get for it, as text for the fields that list them.
    std::vector<std::string> gears = mountedTeethTexts(train);
    std::vector<std::string> newGears = teethTexts(train.newGears);
};

// The one description of a chart row's fields and of its trains' fields, in the order of the JSON
// objects and the CSV columns: a new field is one line here.
inline constexpr output::Field<RowRecord> kRowFields[] = {
    {"series", [](const RowRecord& r) -> output::FieldValue { return r.row.series; }},
    {"designation", [](const RowRecord& r) -> output::FieldValue { return r.row.designation; }},
    {"kind", [](const RowRecord& r) -> output::FieldValue { return kindName(r.row.target.kind); }},
    {"number", [](const RowRecord& r) -> output::FieldValue { return r.row.target.number; }},
    {"lead", [](const RowRecord& r) -> output::FieldValue { return r.row.lead; }},
    {"pitch_to_cut", [](const RowRecord& r) -> output::FieldValue { return r.row.pitchText; }},
    {"tolerance", [](const RowRecord& r) -> output::FieldValue { return r.row.toleranceText; }},
    {"status", [](const RowRecord& r) -> output::FieldValue { return statusName(r.row.status); }},
    {"setting_as_it_stands",
     [](const RowRecord& r) {
         return r.row.settingAsItStands ? output::FieldValue(*r.row.settingAsItStands)
                                        : output::FieldValue();
     }},
    {"setting_as_it_stands_text",
     [](const RowRecord& r) {
         const std::optional<std::string_view> plate =
             r.row.settingAsItStands ? plateSettingText(r.chart, *r.row.settingAsItStands)
                                     : std::nullopt;
         return plate ? output::FieldValue(*plate) : output::FieldValue();
     }},
    {"new_gear",
     [](const RowRecord& r) {
         return r.row.status == RowStatus::NeedsNewGear
                    ? output::countOrAbsent(r.row.trains[*r.row.best].newGears.front())
                    : output::FieldValue();
     }},
    {"gears_to_buy", [](const RowRecord& r) -> output::FieldValue { return r.gearsToBuy; }},
    {"notes", [](const RowRecord& r) -> output::FieldValue { return r.notes; }},
};

// With a thread dial, a row's fields after kRowFields: the teeth of the dial gear to fit and the
// marks from one closing of the half-nut to the next (1 any mark); null where no gear matters,
// and where the half-nut must stay closed.
inline constexpr output::Field<RowRecord> kDialFields[] = {
    {"dial_gear",
     [](const RowRecord& r) {
         return r.row.dial ? output::countOrAbsent(r.row.dial->gear) : output::FieldValue();
     }},
    {"half_nut_every",
     [](const RowRecord& r) {
         return r.row.dial ? output::countOrAbsent(r.row.dial->step) : output::FieldValue();
     }},
};

// A row's train is the fields of a normal run's listed train (output::kTrainFields), then these.
inline constexpr output::Field<TrainRecord> kChartTrainFields[] = {
    {"shown", [](const TrainRecord& t) -> output::FieldValue { return t.shown; }},
    {"shape",
     [](const TrainRecord& t) -> output::FieldValue {
         return lathe::shapeName(lathe::shapeOf(t.train.gears));
     }},
    {"gears",
     [](const TrainRecord& t) -> output::FieldValue {
         return output::NameList(t.gears.begin(), t.gears.end());
     }},
    {"setting_text",
     [](const TrainRecord& t) {
         const std::optional<std::string_view> plate =
             plateSettingText(t.chart, t.train.numbers.setting);
         return plate ? output::FieldValue(*plate) : output::FieldValue();
     }},
    {"unrounded_pitch",
     [](const TrainRecord& t) -> output::FieldValue { return t.train.numbers.unroundedPitch; }},
    {"exact", [](const TrainRecord& t) -> output::FieldValue { return t.train.exact; }},
    {"precise_error", [](const TrainRecord& t) -> output::FieldValue { return t.train.error; }},
    {"error_percent",
     [](const TrainRecord& t) -> output::FieldValue {
         return relativeError(t.row, t.train) * 100;
     }},
    {"error_ppm",
     [](const TrainRecord& t) -> output::FieldValue {
         return relativeError(t.row, t.train) * 1e6;
     }},
    {"new_gears",
     [](const TrainRecord& t) -> output::FieldValue {
         return output::NameList(t.newGears.begin(), t.newGears.end());
     }},
    {"lead_error",
     [](const TrainRecord& t) -> output::FieldValue {
         return leadError(t.row, t.train, t.chart.over);
     }},
};

} // namespace chart
