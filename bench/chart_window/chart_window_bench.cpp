#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "chart_window/chart_computer.h"
#include "chart_window/chart_main_window.h"
#include "chart_window/chart_table_view.h"
#include "chart_window/field_edit.h"
#include "chart_window/train_picture.h"

using chart_window::ChartMainWindow;
using chart_window::ChartTableView;
using chart_window::FieldEdit;
using chart_window::TrainPicture;

namespace {

const QString kLathe = QStringLiteral(CHANGEGEAR_EXAMPLES "/gearbox.lathe");

// The gearbox lathe's window, shown, its chart whole.
struct ShownWindow {
    ShownWindow() {
        window.openFile(kLathe);
        window.show();
        window.computer().waitForWorkers();
        QCoreApplication::processEvents();
    }
    ChartMainWindow window{output::Language::Japanese};
};

// One gear more or less on hand, typed, to the table of every series painted with the chart
// made without the pairs of new gears (the worker that adds them is waited for untimed).
void BM_EditOneGearToTable(benchmark::State& state) {
    ShownWindow shown;
    QLineEdit* gears = shown.window.findChild<FieldEdit*>(QStringLiteral("gears"))->lineEdit();
    auto* table = shown.window.findChild<ChartTableView*>();
    gears->end(false);
    bool added = false;
    for (auto _ : state) {
        if (added)
            QTest::keyClick(gears, Qt::Key_Backspace);
        else
            QTest::keyClick(gears, Qt::Key_1); // "127" becomes "1271"
        added = !added;
        table->viewport()->repaint();
        state.PauseTiming();
        shown.window.computer().waitForWorkers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditOneGearToTable)->Unit(benchmark::kMillisecond);

// A row chosen by the keyboard to its train drawn: two rows with trains in turn.
void BM_SelectRowToDrawing(benchmark::State& state) {
    ShownWindow shown;
    auto* table = shown.window.findChild<ChartTableView*>();
    auto* picture = shown.window.findChild<TrainPicture*>();
    // The first and the second metric coarse threads, M1 and M1.2, take trains on this lathe.
    std::size_t row = 0;
    for (auto _ : state) {
        table->selectChartRow(row);
        picture->repaint();
        row = 1 - row;
    }
}
BENCHMARK(BM_SelectRowToDrawing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
