/*
 * Runs the chart's Export command. It offers one save-dialog filter per entry of kExportTypes,
 * picks the format from the path's suffix or else from the chosen filter, and renders the chart
 * with chartDocument. The bytes go to output::replaceFile, and a failed write is reported in a
 * warning box in the window's language. The filter texts are marked with QT_TRANSLATE_NOOP, so the
 * same translated strings serve as the dialog's filters and as the keys typeOf compares the chosen
 * filter against.
 */
#include "chart_window/chart_export.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "chart_window/chart_document.h"
#include "chart_window/file_messages.h"
#include "chart_window/path_bytes.h"
#include "chart_window/phrase_text.h"
#include "output/replace_file.h"

namespace chart_window {

namespace {

// A type of file Export writes: the dialog's filter for it and the suffix that names it.
struct ExportType {
    output::Format format;
    const char* filter;
    const char* suffix;
};

// The order here is the order of the dialog's filters, and the first entry, PDF, is both the
// preselected filter and the fallback.
const std::array kExportTypes{
    ExportType{output::Format::Pdf,
               QT_TRANSLATE_NOOP("chart_window::ChartExport", "PDF 文書 (*.pdf)"), "pdf"},
    ExportType{output::Format::Svg,
               QT_TRANSLATE_NOOP("chart_window::ChartExport", "SVG 画像 (*.svg)"), "svg"},
    ExportType{output::Format::Csv,
               QT_TRANSLATE_NOOP("chart_window::ChartExport", "CSV 表 (*.csv)"), "csv"},
    ExportType{output::Format::Json,
               QT_TRANSLATE_NOOP("chart_window::ChartExport", "JSON データ (*.json)"), "json"},
};

// The context must be the one given to QT_TRANSLATE_NOOP above, or the lookup finds no translation
// and returns the source text.
QString translated(const char* text) {
    return QCoreApplication::translate("chart_window::ChartExport", text);
}

// The type the file's own suffix names, so that "chart.csv" is CSV whatever filter is chosen;
// otherwise the chosen filter's, whose suffix `path` then gets.
const ExportType& typeOf(QString& path, const QString& chosenFilter) {
    // Lower-cased, so "CHART.CSV" still selects CSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto bySuffix =
        std::find_if(kExportTypes.begin(), kExportTypes.end(),
                     [&](const ExportType& type) { return suffix == type.suffix; });
    if (bySuffix != kExportTypes.end())
        return *bySuffix;
    const auto byFilter =
        std::find_if(kExportTypes.begin(), kExportTypes.end(), [&](const ExportType& type) {
            // The dialog returns the filter as displayed, so each entry is compared in its
            // translated form.
            return chosenFilter == translated(type.filter);
        });
    // When neither the suffix nor the filter matches, PDF is used.
    const ExportType& type = byFilter != kExportTypes.end() ? *byFilter : kExportTypes.front();
    // "chart" with the CSV filter becomes "chart.csv"; "chart.txt" becomes "chart.txt.csv", since
    // "txt" names no export type.
    path += QLatin1Char('.') + QLatin1String(type.suffix);
    return type;
}

} // namespace

void exportChart(QWidget* parent, const chart::Chart& chart, const QString& title,
                 output::Language language) {
    QStringList filters;
    for (const ExportType& type : kExportTypes)
        filters << translated(type.filter);
    // getSaveFileName reads this as the filter to preselect and writes back the one chosen.
    QString chosenFilter = filters.front();
    const QString caption =
        QCoreApplication::translate("chart_window::ChartExport", "表のエクスポート");
    QString path = QFileDialog::getSaveFileName(parent, caption, QString(),
                                                filters.join(QStringLiteral(";;")), &chosenFilter);
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    const ExportType& type = typeOf(path, chosenFilter);
    const std::string document = chartDocument(chart, title.toStdString(), type.format, language);
    const result::Expected<void, output::WriteFailure> written =
        output::replaceFile(pathBytes(path), document);
    // The box reuses the dialog's caption, and its text wraps the write failure's reason in the
    // window's language.
    if (!written)
        QMessageBox::warning(parent, caption,
                             phraseText(language, phrases::Phrase::ChartNotExported,
                                        writeFailureText(path, written.error().error, language)));
}

} // namespace chart_window
