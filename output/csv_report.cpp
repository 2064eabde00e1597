#include "output/csv_report.h"

#include <utility>

#include "output/csv_writer.h"

namespace output {
namespace {

void endRow(std::string& out, calc::RunOutcome outcome) {
    out += ',';
    out += outcomeName(outcome);
    out += "\r\n";
}

} // namespace

CsvReport::CsvReport(std::ostream& out, FitCheck check) : TrainStream(out, std::move(check)) {}

void CsvReport::appendOpening(std::string& out, const calc::RunRecord&) {
    appendCsvNames(out, fields());
    out += ",outcome\r\n";
}

void CsvReport::appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome outcome,
                            bool) {
    appendCsvValues(out, fields(), train);
    endRow(out, outcome);
}

void CsvReport::appendClosing(std::string& out, calc::RunOutcome outcome, bool noTrain) {
    if (!noTrain)
        return;
    appendCsvEmptyValues(out, fields());
    endRow(out, outcome);
}

} // namespace output
