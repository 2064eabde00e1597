#include <string>

#include "chart/fields.h"
#include "chart/formats.h"
#include "output/json_writer.h"

namespace chart {
namespace {

// The train as one object: a normal run's train fields, then the chart's.
void appendTrain(std::string& out, const TrainRecord& record) {
    output::appendJsonObject(out, output::trainFields(record.chart.checksFit),
                             static_cast<const output::RecordedTrain&>(record.train));
    out.back() = ',';
    std::string more;
    output::appendJsonObject(more, kChartTrainFields, record);
    out.append(more, 1); // without its "{"
}

void appendRowTrains(std::string& out, const Chart& chart, const ChartRow& row, bool allTrains) {
    out += ",\"train\":";
    if (row.best)
        appendTrain(out, TrainRecord{chart, row, row.trains[*row.best], true});
    else
        out += "null";
    if (!allTrains)
        return;
    out += ",\"trains\":[";
    for (std::size_t i = 0; i < row.trains.size(); ++i) {
        out += i > 0 ? "," : "";
        appendTrain(out, TrainRecord{chart, row, row.trains[i], row.best == i});
    }
    out += ']';
}

} // namespace

std::string chartJson(const Chart& chart, bool allTrains) {
    std::string out = "{\"unit\":";
    output::appendJsonString(out, unitName(chart.unit));
    out += ",\"tolerance\":";
    output::appendJsonString(out, chart.tolerance.text);
    out += ",\"over\":";
    output::appendJsonNumber(out, chart.over);
    out += ",\"starts\":" + std::to_string(chart.starts) + ",\"messages\":[";
    for (std::size_t i = 0; i < chart.messages.size(); ++i) {
        out += i > 0 ? "," : "";
        output::appendJsonString(out, chart.messages[i]);
    }
    out += "],\"rows\":[";
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const ChartRow& row = chart.rows[i];
        out += i > 0 ? ",\n" : "\n";
        std::string object;
        output::appendJsonObject(object, kRowFields, RowRecord{chart, row, gearsThatFix(chart, i)});
        object.pop_back(); // the train goes inside the row's object
        out += object;
        appendRowTrains(out, chart, row, allTrains);
        out += '}';
    }
    out += "],\n\"gears_to_buy\":[";
    for (std::size_t g = 0; g < chart.gearsToBuy.size(); ++g) {
        const GearSuggestion& suggestion = chart.gearsToBuy[g];
        out += g > 0 ? ",\n" : "\n";
        out += "{\"teeth\":" + std::to_string(suggestion.teeth) +
               ",\"held\":" + std::to_string(suggestion.held) + ",\"rows\":[";
        for (std::size_t r = 0; r < suggestion.rows.size(); ++r) {
            out += r > 0 ? "," : "";
            output::appendJsonString(out, chart.rows[suggestion.rows[r]].designation);
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

} // namespace chart
