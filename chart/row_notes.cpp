#include "chart/row_notes.h"

#include <algorithm>
#include <array>

#include "chart/formats.h"
#include "chart/target.h"

namespace chart {
namespace {

std::string countWord(int count) {
    constexpr std::array<const char*, 5> kWords{"", "a", "two", "three", "four"};
    return count < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(count)]
                                                   : std::to_string(count);
}

std::string ordinalWord(int position) {
    constexpr std::array<const char*, 5> kWords{"", "", "second", "third", "fourth"};
    return position < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(position)]
                                                      : std::to_string(position) + "th";
}

// `count` more gears of `teeth` teeth, of which the lathe holds `held` already.
RowNote gearNote(double teeth, int count, int held) {
    const std::string t = shortestText(teeth);
    if (held == 0 && count == 1)
        return {"needs a new gear of " + t + " teeth", {"新規 " + t + "T 要", "new " + t + "T"}};
    if (held == 0)
        return {"needs " + countWord(count) + " new " + t,
                {"新規 " + t + "T×" + std::to_string(count) + " 要",
                 "new " + t + "T×" + std::to_string(count)}};
    if (count == 1)
        return {"needs a " + ordinalWord(held + 1) + " " + t,
                {t + "T もう1枚要", ordinalNumber(held + 1) + " " + t + "T"}};
    return {"needs " + std::to_string(count) + " more " + t,
            {t + "T もう" + std::to_string(count) + "枚要",
             std::to_string(count) + " more " + t + "T"}};
}

std::string misfitNames(const lathe::Fit& fit) {
    std::string names;
    for (const lathe::Misfit misfit : fit.misfits)
        names.append(names.empty() ? "" : ", ").append(lathe::misfitName(misfit));
    return names;
}

} // namespace

std::vector<RowNote> gearNotes(const calc::ListedTrain& train, std::span<const double> missing,
                               const GearsOnHand& onHand) {
    std::vector<double> toGet = gearsToGet(train, missing);
    const double trial = train.trialTeeth;
    // The new gear first, then the rest in their ascending order. (Not std::ranges: clang 14
    // cannot compile the subrange it returns with libstdc++ 12.)
    std::stable_partition(toGet.begin(), toGet.end(), [trial](double t) { return t == trial; });
    std::vector<RowNote> notes;
    for (auto run = toGet.begin(); run != toGet.end();) {
        const auto end = std::find_if(run, toGet.end(), [&](double t) { return t != *run; });
        notes.push_back(gearNote(*run, static_cast<int>(end - run), onHand.count(*run)));
        run = end;
    }
    return notes;
}

std::vector<RowNote> rowNotes(const ChartRow& row, const GearsOnHand& onHand) {
    std::vector<RowNote> notes;
    switch (row.status) {
    case RowStatus::NoChange: {
        const std::string setting = shortestText(*row.settingAsItStands);
        notes.push_back({"as it stands, setting " + setting,
                         {"そのまま 設定 " + setting, "as is, setting " + setting}});
        return notes;
    }
    case RowStatus::Nothing:
        notes.push_back(
            {"no train, not even with one new gear of 12 to 200 teeth", {"該当なし", "no train"}});
        return notes;
    case RowStatus::NoSpindleGear:
        notes.push_back(
            {"not run: the existing spindle-side gear Text1(0) is empty", {"計算不可", "not run"}});
        return notes;
    case RowStatus::Stocked:
    case RowStatus::ShortOfGears:
    case RowStatus::NeedsNewGear:
        break;
    }
    const ChartTrain& shown = row.trains[*row.best];
    notes = gearNotes(shown.numbers, shown.missingGears, onHand);
    if (misfits(shown))
        notes.push_back({"does not fit on the lathe (" + misfitNames(*shown.fit) + ")",
                         {"掛からない", "does not fit"}});
    return notes;
}

std::vector<double> gearsTheNotesAskFor(const ChartRow& row) {
    if (!row.best)
        return {};
    const ChartTrain& shown = row.trains[*row.best];
    return gearsToGet(shown.numbers, shown.missingGears);
}

RowNote notToBuyNote(std::optional<int> oneGearInstead) {
    if (!oneGearInstead)
        return {"not among the gears to buy: more than two new gears",
                {"3枚以上要", "3+ new gears"}};
    const std::string teeth = std::to_string(*oneGearInstead);
    return {"not among the gears to buy: one new gear of " + teeth + " teeth cuts it instead",
            {teeth + "T可", teeth + "T instead"}};
}

std::string joinedNotes(const std::vector<RowNote>& notes) {
    std::string line;
    for (const RowNote& note : notes)
        line.append(line.empty() ? "" : "; ").append(note.text);
    return line;
}

} // namespace chart
