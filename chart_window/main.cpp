#include <QApplication>

#include "chart_window/chart_main_window.h"
#include "chart_window/window_language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Without its translation the window still works, in its Japanese source texts.
    installChartWindowTranslation(application);
    ChartMainWindow window;
    window.show();
    return QApplication::exec();
}
