#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "output/language.h"

namespace chart {

// Where a person reads the chart's columns: the text chart, the chart window's table (and its
// train view) and the printed page.
enum class Surface { Text, Window, Page };

// One line of a chart as a column reads it: the row, the train the line shows (none when the row
// has none) and whether that is the row's own or one of its other trains listed under it.
struct ChartLine {
    const Chart& chart;
    const ChartRow& row;
    const ChartTrain* train;
    Surface surface;
    output::Language language = output::Language::English;
    bool rowsOwn = true;
};

using ColumnWords = output::InLanguages<std::string_view>;

// A column's headings, in which "{unit}" stands for the lathe's unit and "{over}" for the length
// the lead error is given over, as each surface writes that number.
struct ColumnHeadings {
    std::string_view text; // the text chart's, in English
    ColumnWords window;
    // The window's before any chart is made; when empty, `window` with the unit mm.
    ColumnWords windowWithoutChart;
    ColumnWords page;
};

// How a printed cell looks and where it stands: a name, a figure, a gear in large type, the
// notes (which may go on the row's lower line), or words on the row's lower line after its
// heading; the x it aligns on with a mm and an inch lathe.
struct PagePlace {
    enum Look { Name, Figure, Gear, Notes, Below } look;
    double x;
    double inchX;
};

// What a cell reads: the row alone (left blank on its other trains' lines), the line's train
// (blank without one), or the line as a whole.
enum class Reads { Row, Train, Line };

enum Surfaces : unsigned { kOnText = 1, kOnWindow = 2, kOnPage = 4 };

// A column of the chart as people read it. The text chart, the window and the printed page show
// the columns of kChartColumns (chart/columns.cpp) that are on them, in its order: a new column is
// one entry there.
struct ChartColumn {
    std::string_view key;
    ColumnHeadings headings;
    std::string (*cell)(const ChartLine& line);
    Reads reads = Reads::Train;
    bool rightAligned = true; // figures; names and notes to the left
    unsigned surfaces = 0;
    // Whether a chart has the column (an inch lathe's TPI, a geometry's banjo); none: every chart.
    bool (*shownFor)(const Chart& chart) = nullptr;
    PagePlace page{};

    bool on(Surfaces surface) const { return (surfaces & surface) != 0; }
    bool shown(const Chart& chart) const { return !shownFor || shownFor(chart); }
    // The line's cell: blank where the line has nothing to read.
    std::string text(const ChartLine& line) const;
    // The heading on `surface` for `chart` (none: before any chart is made).
    std::string heading(Surface surface, output::Language language, const Chart* chart) const;
};

// The columns on `surface`, in their order; with `chart`, only those it has.
std::vector<const ChartColumn*> chartColumnsOn(Surfaces surface, const Chart* chart = nullptr);
// The column named `key`, which must be one.
const ChartColumn& chartColumn(std::string_view key);

} // namespace chart
