#include <QApplication>

#include "chart_window/chart_main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ChartMainWindow window;
    window.show();
    return QApplication::exec();
}
