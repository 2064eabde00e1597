/*
 * Turns a chart row's state into notes, each an English sentence for the text formats plus a
 * Japanese and an English label for the printed chart. rowNotes chooses notes by the row's status
 * and, for a row with a shown train, starts from gearNotes, which groups the train's new gears by
 * tooth count and words each group by how many of that count the lathe already holds. joinedNotes
 * flattens the notes into one line.
 */
#include "chart/row_notes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "chart/formats.h"
#include "chart/target.h"
#include "form/shortest_number.h"
#include "phrases/phrase_book.h"

namespace chart {
namespace {

using phrases::Language;
using phrases::Phrase;

using Args = std::initializer_list<std::string_view>;

// A note: its sentence for the text formats, in English, and the printed chart's short label in
// each language, each of its own arguments.
RowNote note(Phrase sentence, Args sentenceArgs, Phrase label, Args japaneseArgs,
             Args englishArgs) {
    // The sentence takes arguments of its own because its English count and ordinal words differ
    // from the plain numerals the labels take.
    return {phrases::text(Language::English, sentence, sentenceArgs),
            {phrases::text(Language::Japanese, label, japaneseArgs),
             phrases::text(Language::English, label, englishArgs)}};
}

// A note whose sentence and labels take the same arguments.
RowNote note(Phrase sentence, Phrase label, Args args = {}) {
    return note(sentence, args, label, args, args);
}

// `count` more gears of `teeth` teeth, of which the lathe holds `held` already.
RowNote gearNote(int teeth, int count, int held) {
    const std::string t = std::to_string(teeth);
    const std::string n = std::to_string(count);
    // Four wordings: one gear of a count the lathe lacks, several of such a count, one more beside
    // held ones, several more beside held ones; held 1 and count 1 gives the ordinal 2.
    if (held == 0 && count == 1)
        return note(Phrase::NoteNewGear, Phrase::LabelNewGear, {t});
    if (held == 0)
        return note(Phrase::NoteNewGears, {t, phrases::countWord(Language::English, count, 4)},
                    Phrase::LabelNewGears, {t, n}, {t, n});
    if (count == 1)
        return note(Phrase::NoteOneMoreGear, {t, phrases::ordinal(Language::English, held + 1, 4)},
                    Phrase::LabelOneMoreGear, {t, phrases::ordinal(Language::Japanese, held + 1)},
                    {t, phrases::ordinal(Language::English, held + 1)});
    return note(Phrase::NoteMoreGears, Phrase::LabelMoreGears, {t, n});
}

std::string misfitNames(const lathe::Fit& fit) {
    std::string names;
    for (const lathe::Misfit misfit : fit.misfits)
        names.append(names.empty() ? "" : ", ").append(lathe::misfitName(misfit));
    return names;
}

} // namespace

std::vector<RowNote> gearNotes(const ChartTrain& train, const Chart& chart) {
    const std::vector<int>& toGet = train.newGears;
    std::vector<RowNote> notes;
    for (auto run = toGet.begin(); run != toGet.end();) {
        // Equal counts are grouped only where they sit next to each other, so {40, 66, 66} gives
        // one note for a 40 and one for two 66s.
        const auto end = std::find_if(run, toGet.end(), [&](int t) { return t != *run; });
        notes.push_back(gearNote(*run, static_cast<int>(end - run), heldOf(chart, *run)));
        run = end;
    }
    return notes;
}

std::vector<RowNote> rowNotes(const ChartRow& row, const Chart& chart) {
    std::vector<RowNote> notes;
    // Made up front because both the no-train note and the nothing-fits note take these two
    // numbers.
    const std::string fewest = std::to_string(chart.fewestNewTeeth);
    const std::string most = std::to_string(chart.mostNewTeeth);
    switch (row.status) {
    case RowStatus::NoChange: {
        const std::optional<std::string_view> plate =
            plateSettingText(chart, *row.settingAsItStands);
        const std::string setting =
            plate ? std::string(*plate) : form::shortestNumber(*row.settingAsItStands);
        notes.push_back(note(Phrase::NoteAsItStands, Phrase::LabelAsItStands, {setting}));
        return notes;
    }
    case RowStatus::Nothing:
        notes.push_back(note(Phrase::NoteNoTrain, Phrase::LabelNoTrain, {fewest, most}));
        return notes;
    case RowStatus::NoSpindleGear:
        notes.push_back(note(Phrase::NoteNotRun, Phrase::LabelNotRun));
        return notes;
    case RowStatus::Stocked:
    case RowStatus::NeedsNewGear:
        break;
    }
    // Only Stocked and NeedsNewGear rows reach here, and they must have a best train.
    const ChartTrain& shown = row.trains[*row.best];
    notes = gearNotes(shown, chart);
    if (misfits(shown)) {
        notes.push_back(note(Phrase::NoteMisfit, Phrase::LabelMisfit, {misfitNames(*shown.fit)}));
        // Trains that fit rank first: the best does not fit only when no train searched does.
        if (chart.pairsSearched)
            notes.push_back(
                note(Phrase::NoteNothingFits, Phrase::LabelNothingFits, {fewest, most}));
    }
    return notes;
}

std::string joinedNotes(const std::vector<RowNote>& notes) {
    std::string line;
    // The separator goes before every note but the first.
    for (const RowNote& note : notes)
        line.append(line.empty() ? "" : "; ").append(note.text);
    return line;
}

} // namespace chart
