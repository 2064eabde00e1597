#include "chart/columns.h"

#include <algorithm>
#include <stdexcept>

#include "chart/dial_advice.h"
#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart/target.h"
#include "form/shortest_number.h"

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

constexpr ColumnWords kExact{"誤差なし", "exact"};

// The printed page gives a mm lathe's error to two significant digits, the others to three; an
// inch lathe's are six everywhere (errorText).
int mmErrorDigits(const ChartLine& line) {
    return line.surface == Surface::Page ? 2 : 3;
}

// A row's notes: the text formats' English sentences; the printed chart's short labels on the
// page, and in the window in Japanese, so that the window never mixes the two languages.
std::string notesCell(const ChartLine& line) {
    if (!line.rowsOwn) {
        const int trialTeeth = trainOf(line).numbers.trialTeeth;
        return trialTeeth ? "new gear " + std::to_string(trialTeeth) : "";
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
    {.key = "spindle",
     .headings = {"S", {"S", "S"}, {}, {"主軸 S", "S"}},
     .cell = [](const ChartLine& l) { return trainOf(l).spindleText; },
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 180, 180}},
    {.key = "driven_gear",
     .headings = {"m", {"m", "m"}, {}, {"被動 m", "m"}},
     .cell = [](const ChartLine& l) { return form::shortestNumber(trainOf(l).numbers.drivenGear); },
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 214, 214}},
    {.key = "driver_gear",
     .headings = {"k", {"k", "k"}, {}, {"駆動 k", "k"}},
     .cell = [](const ChartLine& l) { return form::shortestNumber(trainOf(l).numbers.driverGear); },
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 248, 248}},
    // The lathe's own gear in fixed mode in brackets: "(q)".
    {.key = "lead_screw_gear",
     .headings = {"q", {"q", "q"}, {}, {"親ねじ q", "q"}},
     .cell =
         [](const ChartLine& l) {
             const calc::ListedTrain& gears = trainOf(l).numbers;
             const std::string q = form::shortestNumber(gears.leadScrewGear);
             return gears.fixed ? "(" + q + ")" : q;
         },
     .surfaces = kEverywhere,
     .page = {PagePlace::Gear, 284, 284}},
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
