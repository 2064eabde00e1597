#include <memory>
#include <string_view>

#include <QAbstractItemModelTester>
#include <QTest>

#include "chart/chart.h"
#include "chart/series.h"
#include "chart_window/chart_table_model.h"
#include "lathe/lathe_file.h"

namespace {

// A lathe with a gearbox, whose chart has rows cut as they stand, with trains and without.
constexpr std::string_view kLathe = "unit=mm\n"
                                    "gearbox=1mm, 1.5mm\n"
                                    "gears=20, 30, 40, 60\n"
                                    "spindle_gears=20\n";

std::shared_ptr<const chart::Chart> chartOf(std::initializer_list<std::string_view> series) {
    chart::ChartRequest request;
    request.lathe = std::make_shared<const lathe::Lathe>(*lathe::readLathe(kLathe));
    for (const std::string_view name : series)
        chart::addSeries(request, *chart::findSeries(name));
    return std::make_shared<const chart::Chart>(
        *chart::makeChart(request, {.pairs = false, .progress = {}}));
}

} // namespace

// The table model by Qt's own checks of what every model must keep to, through each change the
// window makes: a chart, another with other rows, a highlight, no chart.
class ChartTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsToTheModelRulesThroughEachChange() {
        ChartTableModel model(output::Language::Japanese);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setChart(chartOf({"metric-coarse", "metric-fine"}));
        QVERIFY(model.rowCount() > 2);
        model.setHighlighted({0, 2});
        model.setChart(chartOf({"unc"}));
        model.setHighlighted({});
        model.setChart(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ChartTableModelTest)
#include "chart_table_model_test.moc"
