#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QTableView>

#include "chart/target.h"

namespace chart_window {

class ChartTableModel;

// The chart's table: whole rows selected, typing a designation selects its row, and Ctrl+C copies
// the selected rows as the chart's CSV.
class ChartTableView : public QTableView {
    Q_OBJECT
public:
    explicit ChartTableView(ChartTableModel& model, QWidget* parent = nullptr);

    // The selected chart rows, in the table's order.
    std::vector<std::size_t> selectedChartRows() const;
    // The chart row of the current line, if it shows one.
    std::optional<std::size_t> currentChartRow() const;
    void selectChartRow(std::size_t row);
    // Puts the selected rows on the clipboard as the chart's CSV.
    void copySelection() const;

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Makes each column but the notes as wide as its widest cell.
    void fitColumns();
    int widestText(int column) const;

    ChartTableModel& m_model;
    std::optional<chart::LengthUnit> m_fittedUnit;
};

} // namespace chart_window
