#include "chart_window/chart_table_view.h"

#include <algorithm>
#include <sstream>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include "chart/formats.h"
#include "chart_window/chart_table_model.h"

namespace chart_window {

ChartTableView::ChartTableView(ChartTableModel& model, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("chartTable"));
    setAccessibleName(tr("ねじの表"));
    setModel(&model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    // The error follows the gears and the setting, so that a narrow table still shows it; the
    // figures that explain it come after.
    horizontalHeader()->moveSection(ChartTableModel::column("error"),
                                    ChartTableModel::column("pitch_cut"));
    // The series' title lines run across the table; a row without a train says in one cell
    // over its gears' columns that it cuts as it stands, or why it has none.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        clearSpans();
        for (int line = 0; line < m_model.rowCount(); ++line) {
            const std::optional<std::size_t> row = m_model.chartRow(line);
            if (!row)
                setSpan(line, 0, 1, m_model.columnCount());
            else if (!m_model.chart()->rows[*row].best)
                setSpan(line, ChartTableModel::firstGearColumn(), 1,
                        ChartTableModel::gearColumnCount());
        }
        // A column the chart has not (a mm lathe's TPI) is hidden, as the chart's text leaves it.
        if (m_model.chart())
            for (int column = 0; column < m_model.columnCount(); ++column)
                setColumnHidden(
                    column, !ChartTableModel::columns()[static_cast<std::size_t>(column)]->shown(
                                *m_model.chart()));
        fitColumns();
    });
}

void ChartTableView::fitColumns() {
    if (!m_model.chart())
        return;
    // A new unit's figures start afresh (an inch lathe's run longer); else a column only
    // widens, so that no figure is cut and the user's wider columns stay.
    const bool afresh = m_model.chart()->unit != m_fittedUnit;
    m_fittedUnit = m_model.chart()->unit;
    // The notes' column, the last, takes the rest of the width.
    for (int column = 0; column < m_model.columnCount() - 1; ++column) {
        const int widest = widestText(column);
        if (afresh || columnWidth(column) < widest)
            setColumnWidth(column, widest);
    }
}

// Every row's text, not only the rows on screen as resizeColumnToContents measures: a
// setting such as 0.75 may first show far down the chart. A cell spanning columns (a series'
// title, a row's words over its gears) does not count.
int ChartTableView::widestText(int column) const {
    int widest = horizontalHeader()->sectionSizeHint(column);
    const int firstGear = ChartTableModel::firstGearColumn();
    const bool gear =
        column >= firstGear && column < firstGear + ChartTableModel::gearColumnCount();
    for (int line = 0; line < m_model.rowCount(); ++line)
        if (const std::optional<std::size_t> row = m_model.chartRow(line);
            row && (!gear || m_model.chart()->rows[*row].best))
            widest = std::max(widest, fontMetrics().horizontalAdvance(
                                          m_model.index(line, column).data().toString()));
    return widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

std::vector<std::size_t> ChartTableView::selectedChartRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (const std::optional<std::size_t> row = m_model.chartRow(index.row()))
            rows.push_back(*row);
    std::ranges::sort(rows);
    return rows;
}

std::optional<std::size_t> ChartTableView::currentChartRow() const {
    return m_model.chartRow(currentIndex().row());
}

void ChartTableView::selectChartRow(std::size_t row) {
    const QModelIndex index = m_model.index(m_model.line(row), 0);
    setCurrentIndex(index);
    scrollTo(index);
}

void ChartTableView::copySelection() const {
    const std::vector<std::size_t> rows = selectedChartRows();
    if (rows.empty() || !m_model.chart())
        return;
    std::ostringstream csv;
    chart::writeChartCsv(*m_model.chart(), rows, csv);
    QApplication::clipboard()->setText(QString::fromStdString(csv.str()));
}

void ChartTableView::keyboardSearch(const QString& search) {
    // The search reads the current column: the designation's, whatever cell was current.
    if (currentIndex().isValid() && currentIndex().column() != 0)
        selectionModel()->setCurrentIndex(m_model.index(currentIndex().row(), 0),
                                          QItemSelectionModel::NoUpdate);
    QTableView::keyboardSearch(search);
}

void ChartTableView::keyPressEvent(QKeyEvent* event) {
    // The view's own copy would take the current cell's text alone.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace chart_window
