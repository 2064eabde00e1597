/*
 * Writes a chart as one JSON document into a PieceStream's piece string, handing the text on to
 * the stream between rows and, at the end, as a whole. The document holds the unit, tolerance,
 * lead-error length, starts and messages, then one object per row from appendRow, then the single
 * new gears and the pairs of new gears to buy. Each suggestion names the rows it would cut by
 * their designations. appendRow writes a row's own fields, its dial fields when the chart has a
 * dial, and its best train or null; with allTrains it also writes every train the row has.
 */
#include <string>

#include "chart/fields.h"
#include "chart/formats.h"
#include "output/json_writer.h"
#include "output/piece_stream.h"

namespace chart {
namespace {

// The train as one object: a normal run's train fields, then the chart's.
void appendTrain(std::string& out, const TrainRecord& record) {
    // Two sets of members go onto one object: the recorded-train fields chosen by whether the
    // chart checks fit, then kChartTrainFields, which read the whole record.
    output::JsonObject train(out);
    train.members(output::trainFields(record.chart.checksFit),
                  static_cast<const output::RecordedTrain&>(record.train));
    train.members(kChartTrainFields, record);
    train.close();
}

void appendRow(output::PieceStream& stream, const Chart& chart, std::size_t index, bool allTrains) {
    const ChartRow& row = chart.rows[index];
    std::string& out = stream.piece();
    output::JsonObject object(out);
    // The record carries gearsThatFix for this row index, so the row fields read it without
    // computing it again.
    const RowRecord record{chart, row, gearsThatFix(chart, index)};
    object.members(kRowFields, record);
    if (chart.dialGears > 0)
        object.members(kDialFields, record);
    // row.best is an optional index into row.trains. Without one the key is still written as null,
    // so every row object has a "train" member.
    if (row.best)
        appendTrain(object.member("train"), TrainRecord{chart, row, row.trains[*row.best], true});
    else
        object.member("train") += "null";
    if (allTrains) {
        object.member("trains") += '[';
        for (std::size_t i = 0; i < row.trains.size(); ++i) {
            out += i > 0 ? "," : "";
            // Comparing the optional best with i is true only when best holds exactly i, which
            // marks the listed train that is the row's own.
            appendTrain(out, TrainRecord{chart, row, row.trains[i], row.best == i});
            // Between trains the stream may pass on what is built. Appending continues through
            // `out` afterwards, the same piece string the row began in.
            stream.passOnFull();
        }
        out += ']';
    }
    object.close();
}

} // namespace

void writeChartJson(const Chart& chart, bool allTrains, std::ostream& out) {
    output::PieceStream stream(out);
    std::string& piece = stream.piece();
    output::JsonObject document(piece);
    output::appendJsonString(document.member("unit"), unitName(chart.unit));
    output::appendJsonString(document.member("tolerance"), chart.tolerance.text);
    output::appendJsonNumber(document.member("over"), chart.over);
    document.member("starts") += std::to_string(chart.starts);
    document.member("messages") += '[';
    for (std::size_t i = 0; i < chart.messages.size(); ++i) {
        piece += i > 0 ? "," : "";
        output::appendJsonString(piece, chart.messages[i]);
    }
    piece += ']';
    document.member("rows") += '[';
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        // Each row object starts on its own line, the first one right after the opening bracket.
        piece += i > 0 ? ",\n" : "\n";
        appendRow(stream, chart, i, allTrains);
        stream.passOnFull();
    }
    piece += ']';
    document.memberOnNewLine("gears_to_buy") += '[';
    // Writes a suggestion's "rows" as the designations of the chart rows its indices name,
    // comma-separated.
    auto appendRows = [&](output::JsonObject& object, const std::vector<std::size_t>& rows) {
        object.member("rows") += '[';
        for (std::size_t r = 0; r < rows.size(); ++r) {
            piece += r > 0 ? "," : "";
            output::appendJsonString(piece, chart.rows[rows[r]].designation);
        }
        piece += ']';
    };
    for (std::size_t g = 0; g < chart.gearsToBuy.size(); ++g) {
        const GearSuggestion& suggestion = chart.gearsToBuy[g];
        piece += g > 0 ? ",\n" : "\n";
        output::JsonObject gear(piece);
        gear.member("teeth") += std::to_string(suggestion.teeth);
        gear.member("held") += std::to_string(suggestion.held);
        gear.member("leads") += std::to_string(suggestion.leads);
        appendRows(gear, suggestion.rows);
        gear.close();
    }
    piece += ']';
    document.memberOnNewLine("gear_pairs_to_buy") += '[';
    for (std::size_t g = 0; g < chart.gearPairsToBuy.size(); ++g) {
        const PairSuggestion& suggestion = chart.gearPairsToBuy[g];
        piece += g > 0 ? ",\n" : "\n";
        output::JsonObject pair(piece);
        // For a pair, teeth and held are two-element arrays, the first gear then the second, while
        // leads stays a single count.
        pair.member("teeth") += '[' + std::to_string(suggestion.first.teeth) + ',' +
                                std::to_string(suggestion.second.teeth) + ']';
        pair.member("held") += '[' + std::to_string(suggestion.first.held) + ',' +
                               std::to_string(suggestion.second.held) + ']';
        pair.member("leads") += std::to_string(suggestion.leads);
        appendRows(pair, suggestion.rows);
        pair.close();
    }
    piece += ']';
    document.close();
    // The document ends with a newline, and passOn hands the stream whatever remains in the piece.
    piece += '\n';
    stream.passOn();
}

} // namespace chart
