/*
 * Builds the chart's PDF once and lets the user choose a printer, copies and page range in the
 * system print dialog. It then either writes that PDF to the file the dialog names or submits it
 * as a CUPS job. The dialog's page bounds come from the PDF's own page count. Any failure comes
 * back as text in the window's language and is shown in a single warning box.
 */
#include "chart_window/chart_printer.h"

#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "chart_window/chart_document.h"
#include "chart_window/cups_job.h"
#include "chart_window/file_messages.h"
#include "chart_window/path_bytes.h"
#include "chart_window/phrase_text.h"
#include "form/quoted.h"
#include "output/replace_file.h"

namespace chart_window {

namespace {

// Sends the pages to the queue the dialog chose, or writes them to its file.
result::Expected<void, QString> sendPages(const QPrinter& printer, const std::string& pdf,
                                          const QString& title, output::Language language) {
    // Printing to a file writes the whole PDF already made and replaces whatever was at the path;
    // the dialog's copies and page range are not applied to it.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (result::Expected<void, output::WriteFailure> written =
                output::replaceFile(pathBytes(path), pdf);
            !written)
            return result::Unexpected(writeFailureText(path, written.error().error, language));
        return {};
    }
    PrintJobOptions options;
    options.copies = printer.copyCount();
    options.collate = printer.collateCopies();
    // Only an explicit range sets pages. Otherwise firstPage stays 0, which the job options read
    // as every page.
    if (printer.printRange() == QPrinter::PageRange) {
        options.firstPage = printer.fromPage();
        options.lastPage = printer.toPage();
    }
    // The dialog's printer name is the CUPS queue name, and it is quoted in the refusal message.
    const std::string queue = printer.printerName().toStdString();
    if (result::Expected<void> submitted = submitPdfJob(queue, title.toStdString(), pdf, options);
        !submitted)
        return result::Unexpected(phraseText(language, phrases::Phrase::PrinterRefused,
                                             QString::fromStdString(form::quoted(queue)),
                                             QString::fromStdString(submitted.error())));
    return {};
}

} // namespace

void printChart(QWidget* parent, const chart::Chart& chart, const QString& title,
                output::Language language) {
    // The PDF is made before the dialog opens so that its page count can bound the range the user
    // may enter.
    const std::string pdf =
        chartDocument(chart, title.toStdString(), output::Format::Pdf, language);
    // A printer made without a name is the system's default one.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    const QString caption = QCoreApplication::translate("chart_window::ChartPrinter", "表の印刷");
    dialog.setWindowTitle(caption);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies);
    // For a 3-page PDF the range fields accept 1 to 3.
    dialog.setMinMax(1, pdfPageCount(pdf));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const result::Expected<void, QString> sent = sendPages(printer, pdf, title, language);
        !sent)
        QMessageBox::warning(parent, caption,
                             phraseText(language, phrases::Phrase::ChartNotPrinted, sent.error()));
}

} // namespace chart_window
