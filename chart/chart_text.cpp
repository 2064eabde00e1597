#include <algorithm>
#include <vector>

#include "chart/formats.h"
#include "chart/row_notes.h"
#include "chart/target.h"

namespace chart {
namespace {

using Cells = std::vector<std::string>;

// Columns padded to their widest cell: text columns to the left, number columns to the right.
class TextTable {
public:
    explicit TextTable(std::vector<bool> rightAligned) : m_right(std::move(rightAligned)) {}

    void add(Cells cells) { m_rows.push_back(std::move(cells)); }

    void write(std::string& out, std::string_view indent) const {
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
            line.erase(line.find_last_not_of(' ') + 1);
            out += line + '\n';
        }
    }

private:
    std::vector<bool> m_right;
    std::vector<Cells> m_rows;
};

// An inch lathe's chart has a column more: the pitch cut in TPI.
bool showsTpi(const Chart& chart) {
    return chart.unit == LengthUnit::Inch;
}

Cells trainCells(const Chart& chart, const ChartRow& row, const ChartTrain& train) {
    const calc::ListedTrain& n = train.numbers;
    const int errorDigits = showsTpi(chart) ? 6 : 3;
    Cells cells{train.spindleText,
                shortestText(n.drivenGear),
                shortestText(n.driverGear),
                n.fixed ? std::string("(") + shortestText(n.leadScrewGear) + ")"
                        : shortestText(n.leadScrewGear),
                settingText(chart, train),
                pitchCutText(chart, train),
                errorText(chart, train, errorDigits),
                relativeErrorText(row, train),
                train.exact ? "0"
                            : significant(leadError(row, train, chart.over), errorDigits, true)};
    if (showsTpi(chart))
        cells.insert(cells.begin() + 6, tpiCutText(chart, row, train));
    return cells;
}

// With a geometry, where to set a fitting train's banjo: the intermediate stud's distance from the
// lead screw and the banjo's angle.
std::string banjoText(const ChartTrain* train) {
    if (!train || !train->fit || !train->fit->fits())
        return "";
    return significant(train->fit->c2, 4) + " at " + significant(train->fit->banjoAngle, 3) +
           " deg";
}

void addRow(TextTable& table, const Chart& chart, const ChartRow& row, bool allTrains) {
    const ChartTrain* shown = row.best ? &row.trains[*row.best] : nullptr;
    Cells cells{row.designation, significant(row.lead, 6)};
    Cells train = shown ? trainCells(chart, row, *shown) : Cells(showsTpi(chart) ? 10 : 9);
    cells.insert(cells.end(), train.begin(), train.end());
    if (chart.checksFit)
        cells.push_back(banjoText(shown));
    cells.push_back(joinedNotes(row.notes));
    table.add(std::move(cells));
    if (!allTrains)
        return;
    for (const ChartTrain& other : row.trains) {
        if (&other == shown)
            continue;
        Cells more{"", ""};
        Cells rest = trainCells(chart, row, other);
        more.insert(more.end(), rest.begin(), rest.end());
        if (chart.checksFit)
            more.push_back(banjoText(&other));
        more.push_back(other.numbers.trialTeeth
                           ? std::string("new gear ") + std::to_string(other.numbers.trialTeeth)
                           : "");
        table.add(std::move(more));
    }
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
    if (chart.starts > 1)
        out += std::string(", ") + std::to_string(chart.starts) + " starts";
    out += "\nS spindle-side gear, m driven by it, k riding with m, q on the lead screw "
           "((q) the existing one)\n";
    if (chart.checksFit)
        out += "Banjo: the intermediate stud's distance from the lead screw at the banjo's angle\n";
    const std::string over = std::string("Over ") + lengthText(chart.over, chart.unit);
    for (std::size_t first = 0; first < chart.rows.size();) {
        std::size_t end = first;
        while (end < chart.rows.size() && chart.rows[end].series == chart.rows[first].series)
            ++end;
        out += '\n';
        out += seriesTitle(chart.rows[first].series);
        out += '\n';
        std::vector<bool> right{false, true, true, true, true, true, true, true, true, true, true};
        Cells headings{"Thread",  "Lead",      "S",     "m",        "k", "q",
                       "Setting", "Pitch cut", "Error", "Relative", over};
        if (showsTpi(chart)) {
            right.insert(right.begin() + 8, true);
            headings.insert(headings.begin() + 8, "TPI cut");
        }
        if (chart.checksFit) {
            right.push_back(true);
            headings.push_back("Banjo");
        }
        right.push_back(false);
        headings.push_back("");
        TextTable table(std::move(right));
        table.add(std::move(headings));
        for (std::size_t i = first; i < end; ++i)
            addRow(table, chart, chart.rows[i], allTrains);
        table.write(out, "  ");
        first = end;
    }
    out += "\nNew gears that would cut the rows the gears on hand cannot:\n";
    if (chart.gearsToBuy.empty())
        out += "  none needed, or none of 12 to 200 teeth helps\n";
    auto addSuggestion = [&](const std::string& name, const std::vector<std::size_t>& rows) {
        out += "  " + name + ": " + std::to_string(rows.size()) +
               (rows.size() == 1 ? " row:" : " rows:");
        for (const std::size_t row : rows)
            out += " " + chart.rows[row].designation + (row == rows.back() ? "" : ",");
        out += '\n';
    };
    for (const GearSuggestion& suggestion : chart.gearsToBuy)
        addSuggestion(gearToBuyName(suggestion), suggestion.rows);
    if (!chart.gearPairsToBuy.empty())
        out += "\nPairs of new gears that would cut rows no one new gear cuts:\n";
    for (const PairSuggestion& suggestion : chart.gearPairsToBuy)
        addSuggestion(gearPairName(suggestion), suggestion.rows);
    return out;
}

} // namespace chart
