#pragma once

#include <string_view>

#include "output/field.h"
#include "output/run_record.h"

namespace output {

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
};

} // namespace output
