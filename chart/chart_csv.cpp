/*
 * Writes a chart as CSV with CR LF line ends. A header names the row, dial, train and chart-train
 * fields, then each chosen row gets one line per train it shows. Row values are built once and
 * repeated at the start of each of that row's lines.
 */
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "chart/fields.h"
#include "chart/formats.h"
#include "output/csv_writer.h"
#include "output/piece_stream.h"
#include "output/train_fields.h"

namespace chart {

namespace {

// The header line, then the lines of the rows `indices` in their order.
void writeCsvRows(const Chart& chart, bool allTrains, std::span<const std::size_t> indices,
                  std::ostream& out) {
    output::PieceStream stream(out);
    std::string& piece = stream.piece();
    auto trainFields = output::trainFields(chart.checksFit);
    output::appendCsvNames(piece, kRowFields);
    piece += ',';
    // Dial columns appear only for a lathe with a dial, and the row lines below add them under the
    // same test so that the columns stay aligned.
    if (chart.dialGears > 0) {
        output::appendCsvNames(piece, kDialFields);
        piece += ',';
    }
    output::appendCsvNames(piece, trainFields);
    piece += ',';
    output::appendCsvNames(piece, kChartTrainFields);
    piece += "\r\n";
    std::string rowValues; // the same on every line of a row
    for (const std::size_t i : indices) {
        const ChartRow& row = chart.rows[i];
        rowValues.clear();
        const RowRecord record{chart, row, gearsThatFix(chart, i)};
        output::appendCsvValues(rowValues, kRowFields, record);
        rowValues += ',';
        if (chart.dialGears > 0) {
            output::appendCsvValues(rowValues, kDialFields, record);
            rowValues += ',';
        }
        auto appendLine = [&](const ChartTrain* train) {
            piece += rowValues;
            if (train) {
                output::appendCsvValues(piece, trainFields,
                                        static_cast<const output::RecordedTrain&>(*train));
                piece += ',';
                output::appendCsvValues(
                    piece, kChartTrainFields,
                    TrainRecord{chart, row, *train, train == &row.trains[*row.best]});
            } else {
                output::appendCsvEmptyValues(piece, trainFields);
                piece += ',';
                output::appendCsvEmptyValues(piece, kChartTrainFields);
            }
            piece += "\r\n";
            stream.passOnFull();
        };
        // A row without a shown train still gets one line, with its train columns left empty.
        if (!row.best) {
            appendLine(nullptr);
        } else if (!allTrains) {
            appendLine(&row.trains[*row.best]);
        } else {
            for (const ChartTrain& train : row.trains)
                appendLine(&train);
        }
    }
    stream.passOn();
}

} // namespace

void writeChartCsv(const Chart& chart, bool allTrains, std::ostream& out) {
    std::vector<std::size_t> everyRow(chart.rows.size());
    // Indices 0 to n-1: every row in chart order.
    std::iota(everyRow.begin(), everyRow.end(), std::size_t{0});
    writeCsvRows(chart, allTrains, everyRow, out);
}

void writeChartCsv(const Chart& chart, std::span<const std::size_t> rows, std::ostream& out) {
    // Chosen rows show only their best train.
    writeCsvRows(chart, false, rows, out);
}

} // namespace chart
