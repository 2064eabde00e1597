#pragma once

#include "output/language.h"

class QString;
class QWidget;

namespace chart {
struct Chart;
}

namespace chart_window {

// Asks where to export `chart` and as which of PDF, SVG, CSV or JSON, then writes the runner's
// bytes for it (chartDocument, the pages headed by `title`) over the file whole; a failure is told
// in a message box.
void exportChart(QWidget* parent, const chart::Chart& chart, const QString& title,
                 output::Language language);

} // namespace chart_window
