#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>

#include "chart/chart.h"
#include "chart/columns.h"
#include "output/language.h"

namespace chart_window {

// The chart as a table: a title line for each series, then one line per thread with its shown
// train's figures and its notes, as the chart's text formats write them (chart/columns.h), in the
// window's language. It holds no arithmetic.
class ChartTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table's columns, those of chart/columns.cpp that the window shows: the first is the
    // designation, the last the notes.
    static std::span<const chart::ChartColumn* const> columns();
    // The index of the column named `key`.
    static int column(std::string_view key);
    // The columns of a train's gears, A to F and the idler, next to each other: a row without a
    // train says there, in the first, that it cuts as it stands or why it has none.
    static int firstGearColumn();
    static int gearColumnCount();

    // The series' headings and the notes in `language`.
    explicit ChartTableModel(output::Language language, QObject* parent = nullptr);

    // Shows `chart` in one step; the highlight goes with the old chart.
    void setChart(std::shared_ptr<const chart::Chart> chart);
    const std::shared_ptr<const chart::Chart>& chart() const { return m_chart; }
    // Marks the chart rows `rows` (indices into chart().rows).
    void setHighlighted(const std::vector<std::size_t>& rows);

    // The chart row a line shows; none for a series' title line.
    std::optional<std::size_t> chartRow(int line) const;
    // The line that shows chart row `row`.
    int line(std::size_t row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant rowText(const chart::ChartRow& row, int column) const;
    QVariant withoutTrain(const chart::ChartRow& row, int column) const;

    // A line is a series' title (the series of the chart row after it) or a chart row.
    struct Line {
        std::size_t row;
        bool title;
    };
    output::Language m_language;
    std::shared_ptr<const chart::Chart> m_chart;
    std::vector<Line> m_lines;
    std::vector<int> m_lineOfRow;
    std::set<std::size_t> m_highlighted;
};

} // namespace chart_window
