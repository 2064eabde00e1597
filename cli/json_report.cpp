/*
 * Builds one JSON object for a run record: the pitch to cut and the tolerance as strings, the
 * outcome, the messages, and an array of trains. Each train is a flat object with its numbers, and
 * with its fit fields when it holds a fit. Counts that do not apply and fit distances for a train
 * that does not fit are written as null. Each train starts on a new line so the output can be read
 * line by line.
 */
#include "json_report.h"

#include "shortest_number.h"

#include <cmath>
#include <string_view>

namespace cli {
namespace {

// `text` (valid UTF-8) as a JSON string: quote, backslash and control characters escaped.
void appendString(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The test uses the unsigned byte, so bytes of 0x80 and above, which are UTF-8
            // sequence bytes, pass through unchanged.
            if (byte >= 0x20) {
                out += c;
                break;
            }
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        }
    }
    out += '"';
}

// JSON has no literal for a non-finite number; those go out as strings.
void appendNumber(std::string& out, double value) {
    // NaN and infinities are written inside quotes, so the document stays valid JSON.
    const bool finite = std::isfinite(value);
    if (!finite)
        out += '"';
    appendShortestNumber(out, value);
    if (!finite)
        out += '"';
}

// A count that is 0 when it does not apply.
void appendCountOrNull(std::string& out, int value) {
    // A zero count is written as null.
    if (value == 0)
        out += "null";
    else
        out += std::to_string(value);
}

// A number that applies only to a fitting train; null for the others.
void appendNumberOrNull(std::string& out, bool applies, double value) {
    if (applies)
        appendNumber(out, value);
    else
        out += "null";
}

void appendFit(std::string& out, const lathe::Fit& fit) {
    // The leading comma continues the train object that appendTrain opened.
    out += fit.fits() ? ",\"fits\":true,\"misfits\":[" : ",\"fits\":false,\"misfits\":[";
    for (std::size_t i = 0; i < fit.misfits.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, lathe::misfitName(fit.misfits[i]));
    }
    out += "],\"stud_distance\":";
    // The distances and the angle apply only to a train that fits; a misfit gives null for each.
    appendNumberOrNull(out, fit.fits(), fit.studDistance);
    out += ",\"intermediate_distance\":";
    appendNumberOrNull(out, fit.fits(), fit.c2);
    out += ",\"banjo_angle\":";
    appendNumberOrNull(out, fit.fits(), fit.banjoAngle);
}

void appendTrain(std::string& out, const RecordedTrain& train) {
    const calc::ListedTrain& n = train.numbers;
    out += "{\"spindle_text\":";
    appendString(out, train.spindleText);
    out += ",\"spindle\":";
    appendNumber(out, n.spindle);
    out += ",\"driven_gear\":";
    appendNumber(out, n.drivenGear);
    out += ",\"driver_gear\":";
    appendNumber(out, n.driverGear);
    out += ",\"lead_screw_gear\":";
    appendNumber(out, n.leadScrewGear);
    out += n.fixed ? ",\"fixed\":true" : ",\"fixed\":false";
    out += ",\"setting\":";
    appendNumber(out, n.setting);
    out += ",\"pitch\":";
    appendNumber(out, n.pitch);
    out += ",\"error\":";
    appendNumber(out, n.error);
    out += ",\"trial_teeth\":";
    appendCountOrNull(out, n.trialTeeth);
    out += ",\"example\":";
    appendCountOrNull(out, n.example);
    if (train.fit)
        appendFit(out, *train.fit);
    out += '}';
}

} // namespace

std::string jsonReport(const RunRecord& record) {
    std::string out = "{\"pitch_to_cut\":";
    appendString(out, record.pitchToCut);
    out += ",\"tolerance\":";
    appendString(out, record.tolerance);
    out += ",\"outcome\":";
    appendString(out, outcomeName(record.outcome));
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < record.messages.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, record.messages[i]);
    }
    out += "],\"trains\":[";
    for (std::size_t i = 0; i < record.trains.size(); ++i) {
        // A line feed before each train puts every train on its own line.
        out += i > 0 ? ",\n" : "\n";
        appendTrain(out, record.trains[i]);
    }
    // The object ends with a line feed.
    out += "]}\n";
    return out;
}

} // namespace cli
