#include "chart/columns.h"

#include <algorithm>
#include <stdexcept>

#include "chart/dial_advice.h"
#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart/target.h"
#include "form/shortest_number.h"
#include "lathe/mounted_gears.h"

namespace chart {
namespace {

using output::Language;

const ChartTrain& trainOf(const ChartLine& line) {
    return *line.train;
}

bool inchLathe(const Chart& chart) {
    return chart.unit == LengthUnit::Inch;
}

bool fitKnown(const Chart& chart) {
    return chart.checksFit;
}

bool dialKnown(const Chart& chart) {
    return chart.dialGears > 0;
}

bool twoStuds(const Chart& chart) {
    return chart.studs > 1;
}

constexpr ColumnWords kExact{"誤差なし", "exact"};

using lathe::GearPosition;

// The teeth of the line's train's gear at `position`, blank where it has none; the last gear in
// brackets when it is the lathe's own.
template <GearPosition position> std::string gearCell(const ChartLine& line) {
    const ChartTrain& train = trainOf(line);
    const std::vector<lathe::MountedGear> gears = lathe::mountedGears(lathe::teethOf(train.gears));
    const auto found = std::ranges::find(gears, position, &lathe::MountedGear::position);
    if (found == gears.end())
        return {};
    const std::string teeth = form::shortestNumber(found->teeth);
    return train.numbers.fixed && found == gears.end() - 1 ? "(" + teeth + ")" : teeth;
}

// The printed page gives a mm lathe's error to two significant digits, the others to three; an
// inch lathe's are six everywhere (errorText).
int mmErrorDigits(const ChartLine& line) {
    return line.surface == Surface::Page ? 2 : 3;
}

// A row's notes: the text formats' English sentences; the printed chart's short labels on the
// page, and in the window in Japanese, so that the window never mixes the two languages.
std::string notesCell(const ChartLine& line) {
    if (!line.rowsOwn) {
        std::string newGears;
        for (const int teeth : trainOf(line).newGears)
            newGears.append(newGears.empty() ? "new gear " : ", ").append(std::to_string(teeth));
        return newGears;
    }
    if (line.surface != Surface::Page && line.language == Language::English)
        return joinedNotes(line.row.notes);
    const std::string_view separator = line.surface == Surface::Window       ? "、"
                                       : line.language == Language::Japanese ? " "
                                                                             : ", ";
    std::string notes;
    for (const RowNote& note : line.row.notes)
        notes.append(notes.empty() ? "" : separator).append(note.printed.in(line.language));
    return notes;
}

constexpr unsigned kEverywhere = kOnText | kOnWindow | kOnPage;

constexpr ChartColumn kChartColumns[] = {
    {.key = "designation",
     .headings = {"Thread", {"呼び", "Thread"}, {}, {"呼び", "Thread"}},
     .cell = [](const ChartLine& l) { return l.row.designation; },
     .reads = Reads::Row,
     .rightAligned = false,
     .surfaces = kEverywhere,
     .page = {PagePlace::Name, 34, 34}},
    {.key = "lead",
     .headings = {"Lead", {"リード ({unit})", "Lead ({unit})"}, {}, {"ピッチ", "Lead"}},
     .cell = [](const ChartLine& l) { return significant(l.row.lead, 6); },
     .reads = Reads::Row,
     .surfaces = kEverywhere,
     .page = {PagePlace::Figure, 148, 148}},
    // The gears as machinists name them (A on the stud, then B to F, the last on the lead screw),
    // the idler apart; the lathe's own gear in fixed mode in brackets: "(60)".
    {.key = "gear_a",
     .headings = {"A", {"A", "A"}, {}, {"A", "A"}},
     .cell = gearCell<GearPosition::A>,
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 180, 180}},
    {.key = "gear_b",
     .headings = {"B", {"B", "B"}, {}, {"B", "B"}},
     .cell = gearCell<GearPosition::B>,
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 214, 214}},
    {.key = "gear_c",
     .headings = {"C", {"C", "C"}, {}, {"C", "C"}},
     .cell = gearCell<GearPosition::C>,
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 248, 248}},
    {.key = "gear_d",
     .headings = {"D", {"D", "D"}, {}, {"D", "D"}},
     .cell = gearCell<GearPosition::D>,
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 284, 284}},
    // A banjo with two intermediate studs: the double compound's second pair, on the page under
    // the row.
    {.key = "gear_e",
     .headings = {"E", {"E", "E"}, {}, {"E", "E"}},
     .cell = gearCell<GearPosition::E>,
     .surfaces = kEverywhere,
     .shownFor = twoStuds,
     .page = {PagePlace::Below, 0, 0}},
    {.key = "gear_f",
     .headings = {"F", {"F", "F"}, {}, {"F", "F"}},
     .cell = gearCell<GearPosition::F>,
     .surfaces = kEverywhere,
     .shownFor = twoStuds,
     .page = {PagePlace::Below, 0, 0}},
    // The idler, which turns the train's direction and bridges the distance without changing its
    // ratio; on the page under the row.
    {.key = "idler",
     .headings = {"Idler", {"中間", "Idler"}, {}, {"中間歯車", "Idler"}},
     .cell = gearCell<GearPosition::Idler>,
     .surfaces = kEverywhere,
     .page = {PagePlace::Below, 0, 0}},
    {.key = "setting",
     .headings = {"Setting", {"設定", "Setting"}, {}, {"設定", "Setting"}},
     .cell = [](const ChartLine& l) { return settingText(l.chart, trainOf(l)); },
     .surfaces = kEverywhere,
     .page = {PagePlace::Figure, 318, 330}},
    {.key = "pitch_cut",
     .headings = {"Pitch cut", {"切れるピッチ", "Pitch cut"}, {}, {"実ピッチ", "Pitch cut"}},
     .cell = [](const ChartLine& l) { return pitchCutText(l.chart, trainOf(l)); },
     .surfaces = kEverywhere,
     .page = {PagePlace::Figure, 366, 378}},
    // The window keeps it for every lathe and hides it for a mm lathe's chart.
    {.key = "tpi_cut",
     .headings = {"TPI cut", {"切れる TPI", "TPI cut"}, {}, {"TPI", "TPI cut"}},
     .cell = [](const ChartLine& l) { return tpiCutText(l.chart, l.row, trainOf(l)); },
     .surfaces = kEverywhere,
     .shownFor = inchLathe,
     .page = {PagePlace::Figure, 0, 412}},
    {.key = "error",
     .headings = {"Error", {"誤差", "Error"}, {}, {"誤差", "Error"}},
     .cell = [](const ChartLine& l) { return errorText(l.chart, trainOf(l), mmErrorDigits(l)); },
     .surfaces = kEverywhere,
     .page = {PagePlace::Figure, 414, 474}},
    {.key = "relative_error",
     .headings = {"Relative", {"相対誤差", "Relative error"}, {}, {"相対誤差", "Relative"}},
     .cell =
         [](const ChartLine& l) {
             return trainOf(l).exact ? std::string(kExact.in(l.language))
                                     : relativeErrorText(l.row, trainOf(l));
         },
     .surfaces = kEverywhere,
     .page = {PagePlace::Figure, 462, 514}},
    {.key = "lead_error",
     .headings = {"Over {over} {unit}",
                  {"{over} {unit} での誤差", "Error over {over} {unit}"},
                  {"かみ合い長さでの誤差", "Error over the engagement"},
                  {}},
     .cell =
         [](const ChartLine& l) {
             return trainOf(l).exact ? std::string("0")
                                     : significant(leadError(l.row, trainOf(l), l.chart.over),
                                                   inchLathe(l.chart) ? 6 : 3, true);
         },
     .surfaces = kOnText | kOnWindow},
    // With a geometry, where to set a fitting train's banjo: the intermediate stud's distance
    // from the lead screw and the banjo's angle (the printed page says it under the row).
    {.key = "banjo",
     .headings = {"Banjo", {}, {}, {}},
     .cell =
         [](const ChartLine& l) {
             const std::optional<lathe::Fit>& fit = trainOf(l).fit;
             if (!fit || !fit->fits())
                 return std::string();
             return significant(fit->c2, 4) + " at " + significant(fit->banjoAngle, 3) + " deg";
         },
     .surfaces = kOnText,
     .shownFor = fitKnown},
    // With a thread dial, when the half-nut may close for the row's train, or its setting (the
    // printed page says it under the row).
    {.key = "half_nut",
     .headings = {"Half-nut", {"ハーフナット", "Half-nut"}, {}, {"ハーフナット", "Half-nut"}},
     .cell =
         [](const ChartLine& l) {
             return l.row.dial ? halfNutText(*l.row.dial, l.chart, l.language) : std::string();
         },
     .reads = Reads::Row,
     .rightAligned = false,
     .surfaces = kEverywhere,
     .shownFor = dialKnown,
     .page = {PagePlace::Below, 0, 0}},
    {.key = "notes",
     .headings = {"", {"備考", "Notes"}, {}, {"備考", "Notes"}},
     .cell = notesCell,
     .reads = Reads::Line,
     .rightAligned = false,
     .surfaces = kEverywhere,
     .page = {PagePlace::Notes, 470, 520}},
};

void replace(std::string& text, std::string_view name, std::string_view value) {
    if (const std::size_t at = text.find(name); at != std::string::npos)
        text.replace(at, name.size(), value);
}

} // namespace

std::string ChartColumn::text(const ChartLine& line) const {
    if ((reads == Reads::Row && !line.rowsOwn) || (reads == Reads::Train && !line.train))
        return {};
    return cell(line);
}

std::string ChartColumn::heading(Surface surface, Language language, const Chart* chart) const {
    if (!chart && !headings.windowWithoutChart.in(language).empty())
        return std::string(headings.windowWithoutChart.in(language));
    std::string words(surface == Surface::Text     ? headings.text
                      : surface == Surface::Window ? headings.window.in(language)
                                                   : headings.page.in(language));
    // The text chart gives the length as its figures, the window as typed.
    if (chart)
        replace(words, "{over}",
                surface == Surface::Text ? significant(chart->over, 6)
                                         : form::shortestNumber(chart->over));
    replace(words, "{unit}", chart ? unitName(chart->unit) : "mm");
    return words;
}

std::vector<const ChartColumn*> chartColumnsOn(Surfaces surface, const Chart* chart) {
    std::vector<const ChartColumn*> columns;
    for (const ChartColumn& column : kChartColumns)
        if (column.on(surface) && (!chart || column.shown(*chart)))
            columns.push_back(&column);
    return columns;
}

const ChartColumn& chartColumn(std::string_view key) {
    const auto found = std::ranges::find(kChartColumns, key, &ChartColumn::key);
    if (found == std::end(kChartColumns))
        throw std::logic_error("no chart column " + std::string(key));
    return *found;
}

} // namespace chart
