/*
 * Lays the chart out as table lines: setChart rebuilds, in one reset, the list of lines and the
 * map from chart rows to lines. chartRow and line convert between the two, and data, flags and
 * headerData all read that list. Cells take their text from the chart's column definitions. A row
 * with no shown train has its gear cells replaced by a reason or an as-it-stands note. The
 * highlight is a set of chart-row indices and only changes the background role.
 */
#include "chart_window/chart_table_model.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <QBrush>
#include <QColor>
#include <QFont>

#include "chart/formats.h"
#include "chart_window/series_heading.h"
#include "phrases/phrase_book.h"

namespace chart_window {

std::span<const chart::ChartColumn* const> ChartTableModel::columns() {
    // Found once: the model is asked for cells often.
    static const std::vector<const chart::ChartColumn*> columns =
        chart::chartColumnsOn(chart::kOnWindow);
    return columns;
}

int ChartTableModel::column(std::string_view key) {
    const std::span<const chart::ChartColumn* const> all = columns();
    // A key whose column the window does not show yields columns().size(), one past the last valid
    // index.
    return static_cast<int>(std::ranges::find(all, &chart::chartColumn(key)) - all.begin());
}

ChartTableModel::ChartTableModel(output::Language language, QObject* parent)
    : QAbstractTableModel(parent), m_language(language) {}

void ChartTableModel::setChart(std::shared_ptr<const chart::Chart> chart) {
    beginResetModel();
    m_chart = std::move(chart);
    m_lines.clear();
    m_lineOfRow.clear();
    m_highlighted.clear();
    // A title line goes before each row whose series differs from the row above. For series A, A,
    // B the lines are title(0), row 0, row 1, title(2), row 2, and m_lineOfRow becomes {1, 2, 4}.
    if (m_chart) {
        const std::vector<chart::ChartRow>& rows = m_chart->rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 0 || rows[i].series != rows[i - 1].series)
                m_lines.push_back({i, true});
            // The line's index is recorded before its push, so it is the position the row line
            // takes.
            m_lineOfRow.push_back(static_cast<int>(m_lines.size()));
            m_lines.push_back({i, false});
        }
    }
    endResetModel();
}

void ChartTableModel::setHighlighted(const std::vector<std::size_t>& rows) {
    m_highlighted = std::set<std::size_t>(rows.begin(), rows.end());
    // The whole table is repainted for the background role only, since any row may have gained or
    // lost the mark.
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
}

std::optional<std::size_t> ChartTableModel::chartRow(int line) const {
    // Out-of-range and title lines both give no chart row, so callers can pass any view index.
    if (line < 0 || line >= rowCount() || m_lines[static_cast<std::size_t>(line)].title)
        return std::nullopt;
    return m_lines[static_cast<std::size_t>(line)].row;
}

int ChartTableModel::line(std::size_t row) const {
    // at() throws for a row past the chart's end rather than reading past the map.
    return m_lineOfRow.at(row);
}

int ChartTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ChartTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QVariant ChartTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Line& line = m_lines[static_cast<std::size_t>(index.row())];
    // No null check is needed here: m_lines is empty when there is no chart, so no valid index
    // reaches this line.
    const chart::ChartRow& row = m_chart->rows[line.row];
    if (line.title) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return seriesHeading(row.series, m_language);
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return rowText(row, index.column());
    case Qt::ToolTipRole:
        // Any cell may be cut, by the user's width or the span's: the whole text on hover.
        return rowText(row, index.column());
    case Qt::TextAlignmentRole:
        // The words over a row's gears stand in the middle of them.
        if (!row.best && index.column() == firstGearColumn())
            return QVariant(Qt::AlignCenter);
        return columns()[static_cast<std::size_t>(index.column())]->rightAligned
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return m_highlighted.contains(line.row) ? QBrush(QColor(0xff, 0xe8, 0x80)) : QVariant();
    default:
        return {};
    }
}

QVariant ChartTableModel::rowText(const chart::ChartRow& row, int column) const {
    const chart::ChartColumn& shown = *columns()[static_cast<std::size_t>(column)];
    // best indexes the row's trains; a row without best has no shown train.
    const chart::ChartTrain* train = row.best ? &row.trains[*row.best] : nullptr;
    if (shown.reads == chart::Reads::Train && !train)
        return withoutTrain(row, column);
    return QString::fromStdString(
        shown.text({*m_chart, row, train, chart::Surface::Window, m_language}));
}

int ChartTableModel::firstGearColumn() {
    return column("gear_a");
}

int ChartTableModel::gearColumnCount() {
    return column("idler") - firstGearColumn() + 1;
}

QVariant ChartTableModel::withoutTrain(const chart::ChartRow& row, int column) const {
    // A row that needs no change and whose file gives a setting shows that setting in the setting
    // column and the as-it-stands phrase over its gears.
    const bool asItStands = row.status == chart::RowStatus::NoChange && row.settingAsItStands;
    // As the setting column writes a train's: as the plate gives it, where the file gave it so.
    if (asItStands && column == ChartTableModel::column("setting"))
        return QString::fromStdString(chart::settingText(*m_chart, *row.settingAsItStands));
    if (column != firstGearColumn())
        return {};
    if (asItStands)
        return QString::fromStdString(phrases::text(m_language, phrases::Phrase::CellAsItStands));
    // Why there is no train, in the note's whole sentence.
    switch (row.status) {
    // The note names the range of new teeth the chart searched.
    case chart::RowStatus::Nothing:
        return QString::fromStdString(phrases::text(
            m_language, phrases::Phrase::NoteNoTrain,
            {std::to_string(m_chart->fewestNewTeeth), std::to_string(m_chart->mostNewTeeth)}));
    case chart::RowStatus::NoSpindleGear:
        return QString::fromStdString(phrases::text(m_language, phrases::Phrase::NoteNotRun));
    default:
        // Any other status without a train puts the notes column's text, the last column, in the
        // spanned gear cell.
        return rowText(row, columnCount() - 1);
    }
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Headings may depend on the chart shown, so they are passed the chart, which can be null
    // before any is set.
    if (section < 0 || section >= columnCount())
        return {};
    return QString::fromStdString(columns()[static_cast<std::size_t>(section)]->heading(
        chart::Surface::Window, m_language, m_chart.get()));
}

Qt::ItemFlags ChartTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A title line is found by the keyboard's search but is not a row to select or copy.
    return m_lines[static_cast<std::size_t>(index.row())].title
               ? Qt::ItemIsEnabled
               : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace chart_window
