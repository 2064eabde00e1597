#include <cstdlib>

#include <QApplication>

#include "chart_window/chart_main_window.h"
#include "chart_window/window_language.h"
#include "chart_window/window_start.h"
#include "phrases/language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("changegear"));
    QApplication::setApplicationName(QStringLiteral("changegear-chart"));
    // The one place the window reads the locale: its parts are handed the language.
    const phrases::Language language = phrases::languageOfEnvironment(
        [](const char* name) -> const char* { return std::getenv(name); });
    // Without its translation the window still works, in its Japanese source texts.
    chart_window::installChartWindowTranslation(language);
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_CHART_APP_ID));
    chart_window::ChartMainWindow window(language);
    chart_window::openStartingLathe(window, QApplication::arguments());
    window.show();
    return QApplication::exec();
}
