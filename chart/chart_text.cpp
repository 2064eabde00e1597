/*
 * Renders a chart as plain text. The heading line gives the unit, tolerance, lead-error length and
 * starts, then a key to the gear letters for one or two studs, and a banjo note when fit is
 * checked. After that comes one table per run of consecutive rows that share a series, and last
 * the new gears and gear pairs that would cut the remaining rows. Each table uses the text columns
 * this chart has and begins with their headings. Each row gives one line for its best train and,
 * with allTrains, one line for every other train. TextTable only sizes its columns inside write,
 * so every line must be added first.
 */
#include <algorithm>
#include <vector>

#include "chart/columns.h"
#include "chart/formats.h"

namespace chart {
namespace {

using Cells = std::vector<std::string>;

// Columns padded to their widest cell: text columns to the left, number columns to the right.
class TextTable {
public:
    explicit TextTable(std::vector<bool> rightAligned) : m_right(std::move(rightAligned)) {}

    void add(Cells cells) { m_rows.push_back(std::move(cells)); }

    // Widths come from every added row, the headings included. For example, "Thread" and "M6" in a
    // left column give width 6, so "M6" gets four trailing spaces. "1" under "1.25" in a right
    // column becomes "   1".
    void write(std::string& out, std::string_view indent) const {
        // One width per alignment flag, so no row may have more cells than there are flags.
        std::vector<std::size_t> widths(m_right.size(), 0);
        for (const Cells& row : m_rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], row[c].size());
        for (const Cells& row : m_rows) {
            std::string line(indent);
            for (std::size_t c = 0; c < row.size(); ++c) {
                const std::string padding(widths[c] - row[c].size(), ' ');
                line += c == 0 ? "" : "  ";
                line += m_right[c] ? padding + row[c] : row[c] + padding;
            }
            // Trims trailing padding, such as that of a blank last cell. A line whose cells are
            // all blank, indent included, becomes empty.
            line.erase(line.find_last_not_of(' ') + 1);
            out += line + '\n';
        }
    }

private:
    std::vector<bool> m_right;
    std::vector<Cells> m_rows;
};

Cells lineCells(const std::vector<const ChartColumn*>& columns, const ChartLine& line) {
    Cells cells;
    for (const ChartColumn* column : columns)
        cells.push_back(column->text(line));
    return cells;
}

void addRow(TextTable& table, const std::vector<const ChartColumn*>& columns, const Chart& chart,
            const ChartRow& row, bool allTrains) {
    // shown is null when the row has no best train. Columns that read the train then leave their
    // cells blank.
    const ChartTrain* shown = row.best ? &row.trains[*row.best] : nullptr;
    table.add(lineCells(columns, {chart, row, shown, Surface::Text}));
    if (!allTrains)
        return;
    // Other trains are found by address, so the best one is not listed twice. Their lines are not
    // the row's own: row-only columns stay blank, and the notes cell lists the train's new gears.
    for (const ChartTrain& other : row.trains)
        if (&other != shown)
            table.add(lineCells(
                columns, {chart, row, &other, Surface::Text, output::Language::English, false}));
}

std::string lengthText(double length, LengthUnit unit) {
    return significant(length, 6) + " " + std::string(unitName(unit));
}

} // namespace

std::string chartText(const Chart& chart, bool allTrains) {
    std::string out = std::string("Thread chart for a lathe in ") +
                      std::string(unitName(chart.unit)) + ": tolerance " + chart.tolerance.text +
                      (chart.tolerance.relative ? " of each lead" : "") + ", lead error over " +
                      lengthText(chart.over, chart.unit);
    // A single start is not mentioned.
    if (chart.starts > 1)
        out += std::string(", ") + std::to_string(chart.starts) + " starts";
    out += chart.studs > 1
               ? "\nA on the stud, driving B; C riding with B drives D; E riding with D drives F "
                 "on the lead screw, or D there when the train has one pair; an idler only "
                 "bridges; (D) the lathe's own\n"
               : "\nA on the stud, driving B; C riding with B drives D on the lead screw; an "
                 "idler only bridges; (D) the lathe's own\n";
    if (chart.checksFit)
        out += "Banjo: the intermediate stud's distance from the lead screw at the banjo's angle\n";
    const std::vector<const ChartColumn*> columns = chartColumnsOn(kOnText, &chart);
    // Groups consecutive rows of equal series into one table. Series X, X, Y give the tables [0,
    // 2) and [2, 3); rows of one series that are not adjacent would give two tables.
    for (std::size_t first = 0; first < chart.rows.size();) {
        std::size_t end = first;
        while (end < chart.rows.size() && chart.rows[end].series == chart.rows[first].series)
            ++end;
        out += '\n';
        out += seriesTitle(chart.rows[first].series);
        out += '\n';
        std::vector<bool> right;
        Cells headings;
        for (const ChartColumn* column : columns) {
            right.push_back(column->rightAligned);
            headings.push_back(column->heading(Surface::Text, output::Language::English, &chart));
        }
        TextTable table(std::move(right));
        table.add(std::move(headings));
        for (std::size_t i = first; i < end; ++i)
            addRow(table, columns, chart, chart.rows[i], allTrains);
        table.write(out, "  ");
        first = end;
    }
    out += "\nNew gears that would cut the rows the gears on hand cannot:\n";
    // With no gear to suggest, the line gives the tooth range that was tried, fewestNewTeeth to
    // mostNewTeeth.
    if (chart.gearsToBuy.empty())
        out += "  none needed, or none of " + std::to_string(chart.fewestNewTeeth) + " to " +
               std::to_string(chart.mostNewTeeth) + " teeth helps\n";
    // Counted by the leads they add: a lead in several series is one thread to the machinist.
    auto addSuggestion = [&](const std::string& name, const std::vector<std::size_t>& rows,
                             int leads) {
        out += "  " + name + ": " + std::to_string(leads) + (leads == 1 ? " lead" : " leads");
        // The row count is shown only when it differs from the lead count. For example, 3 leads
        // over 4 rows prints "3 leads in 4 rows:", while 2 leads over 2 rows prints "2 leads:".
        if (rows.size() != static_cast<std::size_t>(leads))
            out += " in " + std::to_string(rows.size()) + " rows";
        out += ':';
        for (const std::size_t row : rows)
            out += " " + chart.rows[row].designation + (row == rows.back() ? "" : ",");
        out += '\n';
    };
    for (const GearSuggestion& suggestion : chart.gearsToBuy)
        addSuggestion(gearToBuyName(suggestion), suggestion.rows, suggestion.leads);
    // The pairs heading appears only when there are pairs; unlike single gears there is no "none"
    // line.
    if (!chart.gearPairsToBuy.empty())
        out += "\nPairs of new gears that would cut rows no one new gear cuts:\n";
    for (const PairSuggestion& suggestion : chart.gearPairsToBuy)
        addSuggestion(gearPairName(suggestion), suggestion.rows, suggestion.leads);
    return out;
}

} // namespace chart
