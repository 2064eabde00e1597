#include <QApplication>

#include "chart_window/chart_main_window.h"
#include "chart_window/window_language.h"
#include "chart_window/window_start.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("changegear"));
    QApplication::setApplicationName(QStringLiteral("changegear-chart"));
    // Without its translation the window still works, in its Japanese source texts.
    installChartWindowTranslation();
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_CHART_APP_ID));
    ChartMainWindow window;
    openStartingLathe(window, QApplication::arguments());
    window.show();
    return QApplication::exec();
}
