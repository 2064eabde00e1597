#include "chart_window/chart_table_model.h"

#include <string>
#include <string_view>
#include <utility>

#include <QBrush>
#include <QColor>
#include <QFont>

#include "chart/formats.h"
#include "chart_window/notes_text.h"
#include "chart_window/series_heading.h"

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The error's significant digits as the chart's text gives them: an inch lathe's errors are a
// few ten-thousandths, so they show more.
int errorDigits(const chart::Chart& chart) {
    return chart.unit == chart::LengthUnit::Inch ? 6 : 3;
}

} // namespace

ChartTableModel::ChartTableModel(output::Language language, QObject* parent)
    : QAbstractTableModel(parent), m_language(language) {}

void ChartTableModel::setChart(std::shared_ptr<const chart::Chart> chart) {
    beginResetModel();
    m_chart = std::move(chart);
    m_lines.clear();
    m_lineOfRow.clear();
    m_highlighted.clear();
    if (m_chart) {
        const std::vector<chart::ChartRow>& rows = m_chart->rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 0 || rows[i].series != rows[i - 1].series)
                m_lines.push_back({i, true});
            m_lineOfRow.push_back(static_cast<int>(m_lines.size()));
            m_lines.push_back({i, false});
        }
    }
    endResetModel();
}

void ChartTableModel::setHighlighted(const std::vector<std::size_t>& rows) {
    m_highlighted = std::set<std::size_t>(rows.begin(), rows.end());
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

std::optional<std::size_t> ChartTableModel::chartRow(int line) const {
    if (line < 0 || line >= rowCount() || m_lines[static_cast<std::size_t>(line)].title)
        return std::nullopt;
    return m_lines[static_cast<std::size_t>(line)].row;
}

int ChartTableModel::line(std::size_t row) const {
    return m_lineOfRow.at(row);
}

int ChartTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ChartTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChartTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Line& line = m_lines[static_cast<std::size_t>(index.row())];
    const chart::ChartRow& row = m_chart->rows[line.row];
    if (line.title) {
        if (role == Qt::DisplayRole && index.column() == Designation)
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
        return index.column() == Notes ? rowText(row, Notes) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Designation || index.column() == Notes
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return m_highlighted.contains(line.row) ? QBrush(QColor(0xff, 0xe8, 0x80)) : QVariant();
    default:
        return {};
    }
}

QVariant ChartTableModel::rowText(const chart::ChartRow& row, int column) const {
    const chart::Chart& chart = *m_chart;
    if (column == Designation)
        return QString::fromStdString(row.designation);
    if (column == Lead)
        return QString::fromStdString(chart::significant(row.lead, 6));
    if (column == Notes)
        return notesText(row, m_language);
    if (!row.best)
        return {};
    const chart::ChartTrain& train = row.trains[*row.best];
    const calc::ListedTrain& gears = train.numbers;
    const auto teeth = [](double count) {
        return QString::fromStdString(chart::shortestText(count));
    };
    switch (column) {
    case Spindle:
        return QString::fromStdString(train.spindleText);
    case Driven:
        return teeth(gears.drivenGear);
    case Driver:
        return teeth(gears.driverGear);
    case LeadScrewGear:
        // The lathe's own gear in fixed mode, as the chart's text marks it.
        return gears.fixed ? QStringLiteral("(%1)").arg(teeth(gears.leadScrewGear))
                           : teeth(gears.leadScrewGear);
    case Setting:
        return QString::fromStdString(chart::settingText(chart, train));
    case PitchCut:
        return QString::fromStdString(chart::pitchCutText(chart, train));
    case TpiCut:
        return QString::fromStdString(chart::tpiCutText(chart, row, train));
    case Error:
        return QString::fromStdString(chart::errorText(chart, train, errorDigits(chart)));
    case RelativeError:
        return train.exact ? tr("誤差なし")
                           : QString::fromStdString(chart::relativeErrorText(row, train));
    case LeadError:
        return train.exact
                   ? QStringLiteral("0")
                   : QString::fromStdString(chart::significant(
                         chart::leadError(row, train, chart.over), errorDigits(chart), true));
    default:
        return {};
    }
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString unit = m_chart ? fromUtf8(chart::unitName(m_chart->unit)) : QStringLiteral("mm");
    switch (section) {
    case Designation:
        return tr("呼び");
    case Lead:
        return tr("リード (%1)").arg(unit);
    case Spindle:
        return QStringLiteral("S");
    case Driven:
        return QStringLiteral("m");
    case Driver:
        return QStringLiteral("k");
    case LeadScrewGear:
        return QStringLiteral("q");
    case Setting:
        return tr("設定");
    case PitchCut:
        return tr("切れるピッチ");
    case TpiCut:
        return tr("切れる TPI");
    case Error:
        return tr("誤差");
    case RelativeError:
        return tr("相対誤差");
    case LeadError:
        return m_chart ? tr("%1 %2 での誤差")
                             .arg(QString::fromStdString(chart::shortestText(m_chart->over)), unit)
                       : tr("かみ合い長さでの誤差");
    case Notes:
        return tr("備考");
    default:
        return {};
    }
}

Qt::ItemFlags ChartTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A title line is found by the keyboard's search but is not a row to select or copy.
    return m_lines[static_cast<std::size_t>(index.row())].title
               ? Qt::ItemIsEnabled
               : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
