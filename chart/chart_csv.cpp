#include <string>

#include "chart/fields.h"
#include "chart/formats.h"
#include "output/csv_writer.h"
#include "output/train_fields.h"

namespace chart {

std::string chartCsv(const Chart& chart, bool allTrains) {
    std::string out;
    output::appendCsvNames(out, kRowFields);
    out += ',';
    output::appendCsvNames(out, output::kTrainFields);
    out += ',';
    output::appendCsvNames(out, kChartTrainFields);
    out += "\r\n";
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const ChartRow& row = chart.rows[i];
        const RowRecord record{chart, row, gearsThatFix(chart, i)};
        auto appendLine = [&](const ChartTrain* train) {
            output::appendCsvValues(out, kRowFields, record);
            out += ',';
            if (train) {
                output::appendCsvValues(out, output::kTrainFields,
                                        static_cast<const output::RecordedTrain&>(*train));
                out += ',';
                output::appendCsvValues(
                    out, kChartTrainFields,
                    TrainRecord{chart, row, *train, train == &row.trains[*row.best]});
            } else {
                output::appendCsvEmptyValues(out, output::kTrainFields);
                out += ',';
                output::appendCsvEmptyValues(out, kChartTrainFields);
            }
            out += "\r\n";
        };
        if (!row.best) {
            appendLine(nullptr);
        } else if (!allTrains) {
            appendLine(&row.trains[*row.best]);
        } else {
            for (const ChartTrain& train : row.trains)
                appendLine(&train);
        }
    }
    return out;
}

} // namespace chart
