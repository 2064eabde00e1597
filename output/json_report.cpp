/*
 * Writes a run as one JSON document through three hooks that TrainStream calls. appendOpening
 * writes the run's header members and opens the trains array, appendTrain adds one object per
 * train, and appendClosing ends the array and the run object. The opening leaves both open, so the
 * hooks must come in that order, with appendClosing only once.
 */
#include "output/json_report.h"

#include <utility>

#include "output/json_writer.h"
#include "output/train_fields.h"

namespace output {

JsonReport::JsonReport(std::ostream& out, FitCheck check, std::string pitchToCut,
                       std::string tolerance)
    : TrainStream(out, std::move(check)), m_pitchToCut(std::move(pitchToCut)),
      m_tolerance(std::move(tolerance)) {}

void JsonReport::appendOpening(std::string& out, const calc::RunRecord& record) {
    JsonObject run(out);
    appendJsonString(run.member("pitch_to_cut"), m_pitchToCut);
    appendJsonString(run.member("tolerance"), m_tolerance);
    appendJsonString(run.member("outcome"), outcomeName(record.outcome));
    run.member("messages") += '[';
    for (std::size_t i = 0; i < record.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, record.messages[i]);
    }
    out += ']';
    // The object stays open for the trains; appendClosing closes it.
    run.member("trains") += '[';
}

void JsonReport::appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome,
                             bool first) {
    // The first train starts a line of its own after the "[", and each later one follows a comma,
    // so the array never holds a trailing comma.
    out += first ? "\n" : ",\n";
    JsonObject object(out);
    object.tableMembers<kTrainFields>(train, [this](const Field<RecordedTrain>& field) {
        return showsField(field, checksFit());
    });
    object.close();
}

void JsonReport::appendClosing(std::string& out, calc::RunOutcome, bool) {
    out += "]}\n";
}

} // namespace output
