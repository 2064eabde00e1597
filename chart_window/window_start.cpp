/*
 * Opens a file at startup: a path given right after the program name wins, else the most recent
 * file if it still exists on disk.
 */
#include "chart_window/window_start.h"

#include <QFileInfo>

#include "chart_window/chart_main_window.h"
#include "chart_window/recent_files.h"

namespace chart_window {

void openStartingLathe(ChartMainWindow& window, const QStringList& arguments) {
    if (arguments.size() > 1)
        window.openFile(arguments.at(1));
    else if (const QStringList recent = recentFiles();
             !recent.isEmpty() && QFileInfo::exists(recent.first()))
        window.openFile(recent.first());
}

} // namespace chart_window
