#include "chart_window/series_heading.h"

#include <QCoreApplication>

#include "chart/series.h"
#include "output/language.h"

QString seriesHeading(std::string_view name) {
    const chart::Series* series = chart::findSeries(name);
    if (!series)
        return QCoreApplication::translate("ChartTableModel", "自分のピッチ");
    const std::string_view heading = output::languageFromEnvironment() == output::Language::Japanese
                                         ? series->heading
                                         : series->title;
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}
