/*
 * Looks a series name up among the chart's series and returns its heading in the window's
 * language.
 */
#include "chart_window/series_heading.h"

#include "chart/series.h"
#include "phrases/phrase_book.h"

namespace chart_window {

QString seriesHeading(std::string_view name, output::Language language) {
    const chart::Series* series = chart::findSeries(name);
    // Any name findSeries does not know gets the phrase-book heading for the user's own pitches.
    if (!series)
        return QString::fromStdString(phrases::text(language, phrases::Phrase::YourPitches));
    const std::string_view heading =
        language == output::Language::Japanese ? series->heading : series->title;
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}

} // namespace chart_window
