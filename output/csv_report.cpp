#include "output/csv_report.h"

#include <string_view>

#include "output/csv_writer.h"
#include "output/train_fields.h"

namespace output {

std::string csvReport(const RunRecord& record) {
    const auto fields = trainFields(record);
    std::string out;
    appendCsvNames(out, fields);
    out += ",outcome\r\n";
    const std::string_view outcome = outcomeName(record.outcome);
    const auto endRow = [&out, outcome] {
        out += ',';
        out += outcome;
        out += "\r\n";
    };
    for (const RecordedTrain& train : record.trains) {
        appendCsvValues(out, fields, train);
        endRow();
    }
    if (record.trains.empty()) {
        appendCsvEmptyValues(out, fields);
        endRow();
    }
    return out;
}

} // namespace output
