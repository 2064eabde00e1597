#include "chart/request.h"

#include <charconv>
#include <cmath>

#include "form/quoted.h"
#include "form/value_text.h"
#include "lathe/written_length.h"

namespace chart {
namespace {

// A plain decimal ("0.05", ".5", "3") read whole; nothing for any other text.
std::optional<double> plainDecimal(std::string_view text) {
    const bool digits = text.find_first_of("0123456789") != std::string_view::npos;
    if (!digits || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.find('.') != text.rfind('.'))
        return std::nullopt;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

result::Expected<Tolerance> parseTolerance(std::string_view text) {
    Tolerance tolerance;
    tolerance.text = text;
    tolerance.relative = text.ends_with('%');
    if (tolerance.relative)
        text.remove_suffix(1);
    const std::optional<double> value = plainDecimal(text);
    if (!value)
        return result::Unexpected("takes a length in the lathe's unit or a percentage, not " +
                                  form::quotedValue(tolerance.text));
    tolerance.value = *value;
    return tolerance;
}

result::Expected<double> parseLength(std::string_view text, LengthUnit unit) {
    const std::optional<lathe::WrittenLength> length = lathe::readWrittenLength(text, plainDecimal);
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
    return request.lathe->unit == LengthUnit::Millimetre ? 25 : 1;
}

} // namespace chart
