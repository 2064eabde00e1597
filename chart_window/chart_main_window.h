#pragma once

#include <QMainWindow>

// The lathe, the threads it can cut and the train on the banjo, in one window.
class ChartMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChartMainWindow(QWidget* parent = nullptr);
};
