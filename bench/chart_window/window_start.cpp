// The chart window's start, timed whole from outside (hyperfine): the program as it starts on a
// lathe file, ending once the chart of every series, the pairs of new gears included, is painted.

#include <cstdlib>

#include <QApplication>

#include "chart_window/chart_computer.h"
#include "chart_window/chart_main_window.h"
#include "chart_window/window_language.h"
#include "chart_window/window_start.h"
#include "phrases/language.h"

using chart_window::ChartMainWindow;
using chart_window::installChartWindowTranslation;
using chart_window::openStartingLathe;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const phrases::Language language = phrases::languageOfEnvironment(
        [](const char* name) -> const char* { return std::getenv(name); });
    installChartWindowTranslation(language);
    ChartMainWindow window(language);
    openStartingLathe(window, QApplication::arguments());
    window.show();
    window.computer().waitForWorkers();
    window.repaint();
    return 0;
}
