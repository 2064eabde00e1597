/*
 * Turns a chart's figures and suggestions into the text that every format shows. Gear names come
 * from the English phrase book, and numbers pass through significant() or form::shortestNumber. An
 * inch lathe's figures take six significant digits, while a mm lathe's take the report's shortest
 * form. The kind and status names here are shared by the text, JSON and CSV output.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "chart/formats.h"
#include "chart/series.h"
#include "form/shortest_number.h"
#include "lathe/mounted_gears.h"
#include "phrases/phrase_book.h"

namespace chart {

using phrases::Language;
using phrases::Phrase;

std::string gearToBuyName(const GearSuggestion& suggestion) {
    const std::string teeth = std::to_string(suggestion.teeth);
    // `held` is the number of this tooth count already on hand: 0 gives the plain name, 1 gives "a
    // second", and 2 gives the Nth phrase with 3.
    if (suggestion.held == 0)
        return phrases::text(Language::English, Phrase::GearOfTeeth, {teeth});
    if (suggestion.held == 1)
        return phrases::text(Language::English, Phrase::SecondGearOfTeeth, {teeth});
    return phrases::text(Language::English, Phrase::NthGearOfTeeth,
                         {teeth, std::to_string(suggestion.held + 1)});
}

std::string gearPairName(const PairSuggestion& suggestion) {
    return phrases::text(Language::English, Phrase::GearPair,
                         {gearToBuyName(suggestion.first), gearToBuyName(suggestion.second)});
}

std::vector<std::string> teethTexts(std::span<const int> teeth) {
    std::vector<std::string> texts;
    for (const int count : teeth)
        texts.push_back(std::to_string(count));
    return texts;
}

std::vector<std::string> mountedTeethTexts(const ChartTrain& train) {
    std::vector<std::string> texts;
    // mountedGears lists an idler once, so its tooth count is not repeated.
    for (const lathe::MountedGear& gear : lathe::mountedGears(lathe::teethOf(train.gears)))
        texts.push_back(form::shortestNumber(gear.teeth));
    return texts;
}

std::string seriesTitle(std::string_view seriesName) {
    // An unknown series name falls back to the "Your pitches" heading.
    if (const Series* series = findSeries(seriesName))
        return std::string(series->title);
    return phrases::text(Language::English, Phrase::YourPitches);
}

std::string significant(double value, int digits, bool sign) {
    std::array<char, 64> buffer{};
    std::to_chars_result result{};
    // Plain decimals read best on a chart ("0.000016", not "1.6e-05"); exponents only far out.
    if (value != 0 && std::fabs(value) >= 1e-9 && std::fabs(value) < 1e9) {
        const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // Example: 0.0123 to 3 digits has leading -2, so 3-1+2 = 4 decimals give "0.0123". For
        // 123456, leading 5 gives max(0, -3) = 0 decimals, so "123456" keeps every integer digit.
        const int decimals = std::max(0, digits - 1 - leading);
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::fixed, decimals);
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::general, digits);
    }
    // Only positive values get "+"; negatives keep the "-" from to_chars, and zero gets no sign.
    std::string text(sign && value > 0 ? "+" : "");
    text.append(buffer.data(), result.ptr);
    // Trailing zeros after the point say nothing here.
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        // Example: "0.012300" becomes "0.0123", and "2.000" becomes "2." and then "2".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::optional<std::string_view> plateSettingText(const Chart& chart, double setting) {
    return lathe::plateText(chart.plateSettings, setting);
}

std::string settingText(const Chart& chart, double setting) {
    // A plate text from the lathe file takes precedence over the lathe unit's number format.
    if (const std::optional<std::string_view> plate = plateSettingText(chart, setting))
        return std::string(*plate);
    if (chart.unit == LengthUnit::Inch)
        return significant(setting, 6);
    return form::shortestNumber(setting);
}

std::string settingText(const Chart& chart, const ChartTrain& train) {
    return settingText(chart, train.numbers.setting);
}

std::string pitchCutText(const Chart& chart, const ChartTrain& train) {
    if (chart.unit == LengthUnit::Inch)
        return significant(train.numbers.unroundedPitch, 6);
    return form::shortestNumber(train.numbers.pitch);
}

std::string errorText(const Chart& chart, const ChartTrain& train, int mmDigits) {
    // An exact train reads "0" whatever its stored double error.
    if (train.exact)
        return "0";
    return significant(train.error, chart.unit == LengthUnit::Inch ? 6 : mmDigits, true);
}

std::string tpiCutText(const Chart& chart, const ChartRow& row, const ChartTrain& train) {
    const bool inchThread = row.target.kind == PitchKind::Tpi || row.target.kind == PitchKind::Inch;
    // The negated comparison also turns away a NaN pitch, as well as zero and negative ones.
    if (chart.unit != LengthUnit::Inch || !inchThread || !(train.numbers.unroundedPitch > 0))
        return "";
    // Example: a pitch of 0.0625 in reads as "16".
    return significant(1 / train.numbers.unroundedPitch, 6);
}

std::string relativeErrorText(const ChartRow& row, const ChartTrain& train) {
    if (train.exact)
        return "exact";
    const double relative = relativeError(row, train);
    // π-based kinds are shown in ppm and others in percent, each to three significant digits.
    if (isPiBased(row.target.kind))
        return significant(relative * 1e6, 3, true) + " ppm";
    return significant(relative * 100, 3, true) + "%";
}

std::string_view kindName(PitchKind kind) {
    switch (kind) {
    // Millimetre falls through to the shared "mm" after the switch, which also covers a value that
    // matches no case.
    case PitchKind::Millimetre:
        break;
    case PitchKind::Inch:
        return "in";
    case PitchKind::Tpi:
        return "tpi";
    case PitchKind::Module:
        return "module";
    case PitchKind::DiametralPitch:
        return "dp";
    }
    return "mm";
}

std::string_view statusName(RowStatus status) {
    switch (status) {
    case RowStatus::NoChange:
        return "no_change";
    case RowStatus::Stocked:
        return "stocked";
    case RowStatus::NeedsNewGear:
        return "needs_new_gear";
    case RowStatus::Nothing:
        // Nothing shares the "nothing" return after the switch, like Millimetre above.
        break;
    case RowStatus::NoSpindleGear:
        return "no_spindle_gear";
    }
    return "nothing";
}

std::string gearsThatFix(const Chart& chart, std::size_t index) {
    std::string teeth;
    // Single gears come first, in gearsToBuy order, followed by pairs as "first+second", all
    // joined by single spaces.
    for (const GearSuggestion& suggestion : chart.gearsToBuy)
        for (const std::size_t fixed : suggestion.rows)
            if (fixed == index)
                teeth.append(teeth.empty() ? "" : " ").append(std::to_string(suggestion.teeth));
    for (const PairSuggestion& pair : chart.gearPairsToBuy)
        if (std::ranges::find(pair.rows, index) != pair.rows.end())
            teeth.append(teeth.empty() ? "" : " ")
                .append(std::to_string(pair.first.teeth) + "+" + std::to_string(pair.second.teeth));
    return teeth;
}

} // namespace chart
