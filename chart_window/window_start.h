#pragma once

#include <QStringList>

namespace chart_window {

class ChartMainWindow;

// Opens what the program was started on: the file its arguments name
// (`changegear-chart FILE`), or else the last file, if it is still there; the design values stay
// when there is neither.
void openStartingLathe(ChartMainWindow& window, const QStringList& arguments);

} // namespace chart_window
