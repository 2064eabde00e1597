/*
 * Writes the run as CSV through TrainStream's hooks: the opening gives the header, each train
 * gives a row, and the closing adds a row only when no train was listed. Every row ends in the
 * outcome.
 */
#include "output/csv_report.h"

#include <utility>

#include "output/csv_writer.h"
#include "output/train_fields.h"

namespace output {
namespace {

// The comma before the outcome makes one column more than the train fields, matching the header's
// ",outcome".
void endRow(std::string& out, calc::RunOutcome outcome) {
    out += ',';
    out += outcomeName(outcome);
    out += "\r\n";
}

} // namespace

CsvReport::CsvReport(std::ostream& out, FitCheck check) : TrainStream(out, std::move(check)) {}

void CsvReport::appendOpening(std::string& out, const calc::RunRecord&) {
    appendCsvNames(out, trainFields(checksFit()));
    out += ",outcome\r\n";
}

void CsvReport::appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome outcome,
                            bool) {
    // The header takes its names from trainFields(checksFit()) and the row takes its fields
    // through showsField with the same flag, so both must select the same fields or the columns
    // shift.
    appendCsvTableValues<kTrainFields>(out, train, [this](const Field<RecordedTrain>& field) {
        return showsField(field, checksFit());
    });
    endRow(out, outcome);
}

void CsvReport::appendClosing(std::string& out, calc::RunOutcome outcome, bool noTrain) {
    // When trains were listed, each row already carries the outcome.
    if (!noTrain)
        return;
    appendCsvEmptyValues(out, trainFields(checksFit()));
    endRow(out, outcome);
}

} // namespace output
