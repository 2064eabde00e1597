/*
 * Prints one image on one page: printOnDefaultPrinter builds a high-resolution QPrinter for the
 * default printer and hands it to printImage, which scales the image into the printable area and
 * draws it at that area's top left.
 */
#include "app/window_printer.h"

#include <algorithm>

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

PrintOutcome printOnDefaultPrinter(const QImage& image) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return PrintOutcome::NoDefaultPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return printImage(image, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool printImage(const QImage& image, QPrinter& printer) {
    if (image.isNull() || !printer.isValid())
        return false;
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the top left of the printable area.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the aspect ratio and the whole image on the page: a 1000 by 500
    // image on a 4000 by 6000 area gets scale min(4, 12) = 4, drawn 4000 by 2000.
    const qreal scale =
        std::min(printable.width() / image.width(), printable.height() / image.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    // Both the end of painting and the printer's state must show no error.
    return painter.end() && printer.printerState() != QPrinter::Error;
}
