#include "output/json_report.h"

#include "output/json_writer.h"
#include "output/train_fields.h"

namespace output {

std::string jsonReport(const RunRecord& record) {
    std::string out = "{\"pitch_to_cut\":";
    appendJsonString(out, record.pitchToCut);
    out += ",\"tolerance\":";
    appendJsonString(out, record.tolerance);
    out += ",\"outcome\":";
    appendJsonString(out, outcomeName(record.outcome));
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < record.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, record.messages[i]);
    }
    out += "],\"trains\":[";
    const auto fields = trainFields(record);
    for (std::size_t i = 0; i < record.trains.size(); ++i) {
        out += i > 0 ? ",\n" : "\n";
        appendJsonObject(out, fields, record.trains[i]);
    }
    out += "]}\n";
    return out;
}

} // namespace output
