#include <QApplication>

#include "chart_window/chart_main_window.h"
#include "chart_window/window_language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Without its translation the window still works, in its Japanese source texts.
    installChartWindowTranslation(application);
    // Lets desktops match the window to its installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHANGEGEAR_CHART_APP_ID));
    ChartMainWindow window;
    window.show();
    return QApplication::exec();
}
