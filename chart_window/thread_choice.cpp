/*
 * Turns the threads panel's text choices into a chart request, collecting one ChoiceError for each
 * field that does not parse rather than stopping at the first. Ticked built-in series go in first,
 * in builtInSeries order, then the own pitch list; the tolerance and over length are parsed, and
 * starts and the fitting filter are set only once every field has read.
 */
#include "chart_window/thread_choice.h"

#include <algorithm>
#include <utility>

#include "chart/series.h"
#include "form/value_text.h"

namespace chart_window {

namespace {

// The first pitch of the list `pitches` that does not read alone; the whole list when each does.
std::string pitchAtFault(std::string_view pitches, const chart::ChartRequest& request) {
    // Each entry is tried in a fresh request with the same lathe, so that one failing entry can be
    // named. The first entry that fails alone is returned; if each reads alone, the whole list is.
    for (const std::string_view entry : form::listEntries(pitches)) {
        chart::ChartRequest alone;
        alone.lathe = request.lathe;
        if (!chart::addPitchList(alone, entry))
            return std::string(entry);
    }
    return std::string(pitches);
}

} // namespace

result::Expected<chart::ChartRequest, std::vector<ChoiceError>>
chartRequest(std::shared_ptr<const lathe::Lathe> lathe, const ThreadChoice& choice) {
    chart::ChartRequest request;
    request.lathe = std::move(lathe);
    std::vector<ChoiceError> errors;
    // Walking the built-in list rather than the ticked names fixes the chart's order and ignores
    // any name no series has.
    for (const chart::Series& series : chart::builtInSeries())
        if (std::ranges::find(choice.series, series.name) != choice.series.end())
            chart::addSeries(request, series);
    // A list of only spaces and tabs adds no pitches and is not an error.
    if (choice.ownPitches.find_first_not_of(" \t") != std::string::npos)
        if (result::Expected<void> added = chart::addPitchList(request, choice.ownPitches); !added)
            errors.push_back(
                {ChoiceField::OwnPitches, pitchAtFault(choice.ownPitches, request), added.error()});
    if (result::Expected<chart::Tolerance> tolerance = chart::parseTolerance(choice.tolerance))
        request.tolerance = *tolerance;
    else
        errors.push_back({ChoiceField::Tolerance, choice.tolerance, tolerance.error()});
    // A blank over length leaves request.over as it is.
    if (choice.over.find_first_not_of(" \t") != std::string::npos) {
        if (result::Expected<double> over = chart::parseLength(choice.over, request.lathe->unit))
            request.over = *over;
        else
            errors.push_back({ChoiceField::Over, choice.over, over.error()});
    }
    if (!errors.empty())
        return result::Unexpected(std::move(errors));
    request.starts = choice.starts;
    // The fitting filter is dropped for a lathe without a geometry, whatever the panel sent.
    request.onlyFitting = choice.onlyFitting && request.lathe->geometry.has_value();
    return request;
}

} // namespace chart_window
