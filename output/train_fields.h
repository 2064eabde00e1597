#pragma once

#include <algorithm>
#include <array>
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
// CSV outputs, the CSV header and the empty CSV row all come from this one list, which the
// descriptions of the formats refer to.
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
    {.name = "fits",
     .value =
         [](const RecordedTrain& t) { return t.fit ? FieldValue(t.fit->fits()) : FieldValue(); },
     .fit = true},
    {.name = "misfits",
     .value = [](const RecordedTrain& t) -> FieldValue {
         if (!t.fit)
             return {};
         NameList names;
         for (const lathe::Misfit misfit : t.fit->misfits)
             names.push_back(lathe::misfitName(misfit));
         return names;
     },
     .fit = true},
    {.name = "stud_distance",
     .value = [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::studDistance); },
     .fit = true},
    {.name = "intermediate_distance",
     .value = [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::c2); },
     .fit = true},
    {.name = "banjo_angle",
     .value = [](const RecordedTrain& t) { return whereFitting(t, &lathe::Fit::banjoAngle); },
     .fit = true},
};

// Whether the trains show `field`: one of the fit only when the run checked it.
constexpr bool showsField(const Field<RecordedTrain>& field, bool checksFit) {
    return checksFit || !field.fit;
}

// The fields a train shows when the run did not check the fit: those not of the fit, in order.
inline constexpr auto kTrainFieldsWithoutFit = [] {
    constexpr auto kCount = static_cast<std::size_t>(
        std::ranges::count(kTrainFields, false, &Field<RecordedTrain>::fit));
    std::array<Field<RecordedTrain>, kCount> fields{};
    std::size_t next = 0;
    for (const Field<RecordedTrain>& field : kTrainFields)
        if (showsField(field, false))
            fields[next++] = field;
    return fields;
}();

// The fields the trains show: those of the fit only when the run checked it.
inline std::span<const Field<RecordedTrain>> trainFields(bool checksFit) {
    if (checksFit)
        return kTrainFields;
    return kTrainFieldsWithoutFit;
}

} // namespace output
