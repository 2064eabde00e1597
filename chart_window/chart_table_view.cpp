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
    // The series' title lines run across the table.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        clearSpans();
        for (int line = 0; line < m_model.rowCount(); ++line)
            if (!m_model.chartRow(line))
                setSpan(line, 0, 1, m_model.columnCount());
        // A column the chart has not (a mm lathe's TPI) is hidden, as the chart's text leaves it.
        if (m_model.chart())
            for (int column = 0; column < m_model.columnCount(); ++column)
                setColumnHidden(
                    column, !ChartTableModel::columns()[static_cast<std::size_t>(column)]->shown(
                                *m_model.chart()));
        // Columns fit the figures of the chart's unit (an inch lathe's run longer); the user's
        // widths stay while the unit does.
        if (m_model.chart() && m_model.chart()->unit != m_fittedUnit) {
            m_fittedUnit = m_model.chart()->unit;
            // The designation's column is as wide as a long designation, not as a series' title.
            setColumnWidth(0,
                           fontMetrics().horizontalAdvance(QStringLiteral("1 1/8-12 UNF ")) + 16);
            // The notes' column, the last, takes the rest of the width.
            for (int column = 1; column < m_model.columnCount() - 1; ++column)
                setColumnWidth(column, widestText(column));
        }
    });
}

// Every row's text, not only the rows on screen as resizeColumnToContents measures: a
// setting such as 0.75 may first show far down the chart.
int ChartTableView::widestText(int column) const {
    int widest = horizontalHeader()->sectionSizeHint(column);
    for (int line = 0; line < m_model.rowCount(); ++line)
        if (m_model.chartRow(line))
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
