/*
 * Reads a chart's options from text and fills a ChartRequest's items, either from every thread of
 * a named series or from a typed list of targets. Each reader returns its reason as a message when
 * the text is not what it takes.
 */
#include "chart/request.h"

#include "form/quoted.h"
#include "form/value_text.h"
#include "lathe/written_length.h"

namespace chart {
result::Expected<Tolerance> parseTolerance(std::string_view text) {
    Tolerance tolerance;
    tolerance.text = text;
    // Only the one trailing percent sign is stripped; it alone decides whether the value is
    // relative to each row's lead.
    tolerance.relative = text.ends_with('%');
    if (tolerance.relative)
        text.remove_suffix(1);
    const std::optional<double> value = form::plainDecimal(text);
    // The message quotes the text as typed, percent sign included.
    if (!value)
        return result::Unexpected("takes a length in the lathe's unit or a percentage, not " +
                                  form::quotedValue(tolerance.text));
    tolerance.value = *value;
    return tolerance;
}

result::Expected<double> parseLength(std::string_view text, LengthUnit unit) {
    const std::optional<lathe::WrittenLength> length = lathe::readWrittenLength(text);
    // The negated comparison turns away zero, negatives and a NaN value alike.
    if (!length || !(length->value > 0))
        return result::Unexpected("takes a positive length, optionally with mm or in, not " +
                                  form::quotedValue(text));
    return length->in(unit);
}

void addSeries(ChartRequest& request, const Series& series) {
    for (const SeriesThread& thread : series.threads)
        request.items.push_back({std::string(series.name), std::string(thread.designation),
                                 Target{thread.kind, std::string(thread.number)}});
}

result::Expected<void> addPitchList(ChartRequest& request, std::string_view list) {
    for (const std::string_view item : form::listEntries(list)) {
        const result::Expected<Target> target = parseTarget(item);
        if (!target)
            return result::Unexpected("item " + form::quotedValue(item) + ": " + target.error());
        request.items.push_back({std::string(kUserSeriesName), std::string(item), *target});
    }
    return {};
}

double engagementLength(const ChartRequest& request) {
    if (request.over)
        return *request.over;
    // With no --over given, a millimetre lathe shows the error over 25 of its unit and any other
    // lathe over 1.
    return request.lathe->unit == LengthUnit::Millimetre ? 25 : 1;
}

} // namespace chart
