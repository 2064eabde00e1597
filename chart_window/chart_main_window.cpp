#include "chart_window/chart_main_window.h"

ChartMainWindow::ChartMainWindow(QWidget* parent) : QMainWindow(parent) {}
