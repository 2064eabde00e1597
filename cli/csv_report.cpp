/*
 * Builds the CSV text of a run record: a header row, then one row per recorded train, each row
 * ending with the run's outcome and a CR LF. The five fit columns join the header only when the
 * record checks fit, and a train row carries fit fields only when that train holds a fit. When no
 * train is listed, a single row of empty fields still carries the outcome, so the file always has
 * at least one data row.
 */
#include "csv_report.h"

#include "shortest_number.h"

#include <string_view>

namespace cli {
namespace {

// Eleven column names, each followed by its comma, so the outcome column can be added last; the
// empty rows in csvReport use one comma per column.
constexpr std::string_view kHeader = "spindle_text,spindle,driven_gear,driver_gear,lead_screw_gear,"
                                     "fixed,setting,pitch,error,trial_teeth,example,";
constexpr std::string_view kFitHeader = "fits,misfits,stud_distance,intermediate_distance,"
                                        "banjo_angle,";

// A field in double quotes, quotes doubled, when it holds a comma, a quote or a line break.
void appendField(std::string& out, std::string_view text) {
    // Only a field with a comma, a quote or a line break is quoted, so `a"b` becomes `"a""b"`.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    appendShortestNumber(out, value);
    out += ',';
}

// A count that is 0 when it does not apply is left empty.
void appendCount(std::string& out, int value) {
    // A zero count gives an empty field rather than 0.
    if (value != 0)
        out += std::to_string(value);
    out += ',';
}

// The fit's fields; the setting of the intermediate stud only for a train that fits.
void appendFit(std::string& out, const lathe::Fit& fit) {
    // All misfits share one field, separated by spaces, so the number of columns does not depend
    // on how many there are.
    out += fit.fits() ? "true," : "false,";
    for (std::size_t i = 0; i < fit.misfits.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += lathe::misfitName(fit.misfits[i]);
    }
    out += ',';
    if (!fit.fits()) {
        // Three empty fields stand for the stud distance, the intermediate distance and the banjo
        // angle, keeping the row aligned with the header.
        out += ",,,";
        return;
    }
    appendNumber(out, fit.studDistance);
    appendNumber(out, fit.c2);
    appendNumber(out, fit.banjoAngle);
}

void appendTrain(std::string& out, const RecordedTrain& train) {
    const calc::ListedTrain& n = train.numbers;
    appendField(out, train.spindleText);
    out += ',';
    appendNumber(out, n.spindle);
    appendNumber(out, n.drivenGear);
    appendNumber(out, n.driverGear);
    appendNumber(out, n.leadScrewGear);
    out += n.fixed ? "true," : "false,";
    appendNumber(out, n.setting);
    appendNumber(out, n.pitch);
    appendNumber(out, n.error);
    appendCount(out, n.trialTeeth);
    appendCount(out, n.example);
    if (train.fit)
        appendFit(out, *train.fit);
}

} // namespace

std::string csvReport(const RunRecord& record) {
    std::string out(kHeader);
    if (record.checksFit)
        out += kFitHeader;
    out += "outcome\r\n";
    const std::string_view outcome = outcomeName(record.outcome);
    for (const RecordedTrain& train : record.trains) {
        appendTrain(out, train);
        out += outcome;
        out += "\r\n";
    }
    if (record.trains.empty()) {
        // Sixteen commas with the fit columns and eleven without, one per column before the
        // outcome.
        out += record.checksFit ? ",,,,,,,,,,,,,,,," : ",,,,,,,,,,,";
        out += outcome;
        out += "\r\n";
    }
    return out;
}

} // namespace cli
