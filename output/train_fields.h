#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "lathe/geometry.h"
#include "output/field.h"
#include "output/run_record.h"

namespace output {

// A number that only a train that fits on the lathe has: where its intermediate stud goes.
inline FieldValue whereFitting(const RecordedTrain& train, double lathe::Fit::*number) {
    if (!train.fit || !train.fit->fits())
        return {};
    return (*train.fit).*number;
}

// The fields of a listed train, in the order of the JSON objects and the CSV columns. The JSON and
// CSV outputs, the CSV header and the empty CSV row all come from this one list.
inline constexpr Field<RecordedTrain> kTrainFields[] = {
    {"spindle_text", [](const RecordedTrain& t) -> FieldValue { return t.spindleText; }},
    {"spindle", [](const RecordedTrain& t) -> FieldValue { return t.numbers.spindle; }},
    {"driven_gear", [](const RecordedTrain& t) -> FieldValue { return t.numbers.drivenGear; }},
    {"driver_gear", [](const RecordedTrain& t) -> FieldValue { return t.numbers.driverGear; }},
    {"lead_screw_gear",
     [](const RecordedTrain& t) -> FieldValue { return t.numbers.leadScrewGear; }},
    {"fixed", [](const RecordedTrain& t) -> FieldValue { return t.numbers.fixed; }},
    {"setting", [](const RecordedTrain& t) -> FieldValue { return t.numbers.setting; }},
    {"pitch", [](const RecordedTrain& t) -> FieldValue { return t.numbers.pitch; }},
    {"error", [](const RecordedTrain& t) -> FieldValue { return t.numbers.error; }},
    {"trial_teeth", [](const RecordedTrain& t) { return countOrAbsent(t.numbers.trialTeeth); }},
    {"example", [](const RecordedTrain& t) { return countOrAbsent(t.numbers.example); }},
    // With a lathe's geometry only (see trainFields), how the train fits on the lathe.
    {"fits",
     [](const RecordedTrain& t) { return t.fit ? FieldValue(t.fit->fits()) : FieldValue(); }},
    {"misfits",
     [](const RecordedTrain& t) -> FieldValue {
         if (!t.fit)
             return {};
         NameList names;
         for (const lathe::Misfit misfit : t.fit->misfits)
             names.push_back(lathe::misfitName(misfit));
         return names;
     }},
    {"stud_distance",
     [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::studDistance); }},
    {"intermediate_distance",
     [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::c2); }},
    {"banjo_angle",
     [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::banjoAngle); }},
};

// How many of the fields above, at the end, tell how a train fits on the lathe.
inline constexpr std::size_t kFitFieldCount = 5;

// The fields the trains of `record` show: the fit's only when the run checked it, so that the
// output without a lathe's geometry stays as it was.
inline std::span<const Field<RecordedTrain>> trainFields(bool checksFit) {
    const std::span<const Field<RecordedTrain>> all = kTrainFields;
    return checksFit ? all : all.first(all.size() - kFitFieldCount);
}

inline std::span<const Field<RecordedTrain>> trainFields(const RunRecord& record) {
    return trainFields(record.checksFit);
}

} // namespace output
