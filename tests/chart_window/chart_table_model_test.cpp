#include <memory>
#include <string_view>

#include <QAbstractItemModelTester>
#include <QStringList>
#include <QTest>

#include "chart/chart.h"
#include "chart/series.h"
#include "chart_window/chart_table_model.h"
#include "lathe/lathe_file.h"

using chart_window::ChartTableModel;

namespace {

// A lathe with a gearbox, whose chart has rows cut as they stand, with trains and without.
constexpr std::string_view kLathe = "unit=mm\n"
                                    "gearbox=1mm, 1.5mm\n"
                                    "gears=20, 30, 40, 60\n"
                                    "spindle_gears=20\n";

// An inch lathe whose plate reads threads per inch, each of which a UNC row cuts as it stands.
constexpr std::string_view kTpiLathe = "unit=in\n"
                                       "gearbox=8tpi, 13tpi, 20tpi\n"
                                       "gears=20, 30, 40, 60\n"
                                       "spindle_gears=20\n";

std::shared_ptr<const chart::Chart> chartOf(std::initializer_list<std::string_view> series,
                                            std::string_view latheFile = kLathe) {
    chart::ChartRequest request;
    request.lathe = std::make_shared<const lathe::Lathe>(*lathe::readLathe(latheFile));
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

    // A row cut as it stands gives its setting as the setting column gives a train's: as the
    // plate reads.
    void givesTheSettingAsItStandsAsThePlateReads() {
        ChartTableModel model(output::Language::English);
        model.setChart(chartOf({"unc"}, kTpiLathe));
        QStringList settings;
        const std::vector<chart::ChartRow>& rows = model.chart()->rows;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].status == chart::RowStatus::NoChange)
                settings << model.index(model.line(row), ChartTableModel::column("setting"))
                                .data()
                                .toString();
        settings.removeDuplicates();
        settings.sort();
        QCOMPARE(settings, QStringList({QStringLiteral("13 TPI"), QStringLiteral("20 TPI"),
                                        QStringLiteral("8 TPI")}));
    }
};

QTEST_GUILESS_MAIN(ChartTableModelTest)
#include "chart_table_model_test.moc"
