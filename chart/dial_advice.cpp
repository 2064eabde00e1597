/*
 * Links a lathe's thread dial to the chart's half-nut advice. exactDial reads the dial with its
 * lead-screw pitch as an exact rational, and exactSetting recovers a setting's exact value from
 * the double a chart holds. dialAdvice asks thread_dial when the half-nut may close for a row's
 * exact lead, and halfNutText words that advice. The advice needs both an exact dial and an exact
 * lead, and either being unknown yields none.
 */
#include "chart/dial_advice.h"

#include "phrases/phrase_book.h"
#include "thread_dial/thread_dial.h"
#include "train_search/exact_values.h"

namespace chart {
namespace {

using phrases::Phrase;

// On which marks: any, every so many (listing them for every second, as dials' tables do), the
// same; or none.
std::string marksText(const thread_dial::Advice& advice, int marks, phrases::Language language) {
    // Anywhere and KeepClosed need no marks. Only OnMarks goes on to choose a wording from the
    // step.
    switch (advice.closing) {
    case thread_dial::Closing::Anywhere:
        return phrases::text(language, Phrase::HalfNutAnywhere);
    case thread_dial::Closing::KeepClosed:
        return phrases::text(language, Phrase::HalfNutKeepClosed);
    case thread_dial::Closing::OnMarks:
        break;
    }
    // With 8 marks: step 1 allows any mark and step 8 the same mark. Step 4 uses the ordinal
    // wording, and step 2 lists "1, 3, 5, 7". Step equal to marks is checked before the step-2
    // listing, so 2 marks with step 2 reads as the same mark.
    if (advice.step == 1)
        return phrases::text(language, Phrase::HalfNutAnyMark);
    if (advice.step == marks)
        return phrases::text(language, Phrase::HalfNutSameMark);
    if (advice.step > 2)
        return phrases::text(language, Phrase::HalfNutEveryNthMark,
                             {phrases::ordinal(language, advice.step, 5)});
    std::string numbers;
    for (int mark = 1; mark <= marks; mark += 2)
        numbers.append(numbers.empty() ? "" : ", ").append(std::to_string(mark));
    return phrases::text(language, Phrase::HalfNutEverySecondMark, {numbers});
}

} // namespace

std::optional<ExactDial> exactDial(const lathe::Lathe& lathe) {
    if (!lathe.threadDial)
        return std::nullopt;
    const std::optional<mpq_class> leadScrew =
        train_search::exactGivenPitch(lathe.threadDial->leadScrew, lathe.unit);
    // A lead-screw pitch with no exact reading leaves the dial unknown.
    if (!leadScrew)
        return std::nullopt;
    return ExactDial{*leadScrew, lathe.threadDial->gears, lathe.threadDial->marks};
}

std::optional<mpq_class> exactSetting(double setting, const train_search::SearchSpace& space) {
    for (const train_search::Setting& given : space.settings)
        if (train_search::nearestDouble(given.value) == setting)
            return given.value;
    return std::nullopt;
}

std::optional<thread_dial::Advice> dialAdvice(const ExactDial& dial,
                                              const std::optional<mpq_class>& lead) {
    if (!lead)
        return std::nullopt;
    return thread_dial::halfNutAdvice(dial.leadScrew, dial.gears, dial.marks, *lead);
}

std::string halfNutText(const thread_dial::Advice& advice, const Chart& chart,
                        phrases::Language language) {
    const std::string marks = marksText(advice, chart.dialMarks, language);
    // The dial gear is named only when the dial has two or more gears and the half-nut closes on
    // marks.
    if (chart.dialGears < 2 || advice.closing != thread_dial::Closing::OnMarks)
        return marks;
    return phrases::text(language, Phrase::HalfNutWithGear, {std::to_string(advice.gear), marks});
}

} // namespace chart
