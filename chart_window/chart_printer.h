#pragma once

#include "output/language.h"

class QString;
class QWidget;

namespace chart {
struct Chart;
}

namespace chart_window {

// Opens the system print dialog on the default printer and prints `chart` on the printer chosen,
// as the A4 pages of `changegear-cli chart --format pdf` headed by `title`, with the dialog's
// copies and page range; printing to a file writes those pages to it. A failure is told in a
// message box.
void printChart(QWidget* parent, const chart::Chart& chart, const QString& title,
                output::Language language);

} // namespace chart_window
