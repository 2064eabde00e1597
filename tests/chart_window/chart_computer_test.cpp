/*
 * Checks that ChartComputer hands on, through chartMade, a quick chart of one row per request item
 * and then the whole chart, and that a newer compute or a cancel keeps older work from being
 * handed on. Each test records every chart as its row count and whole flag in m_made, which init
 * clears and connects.
 */
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "chart/series.h"
#include "chart_window/chart_computer.h"

using chart_window::ChartComputer;

namespace {

// The design values' chart of one series.
chart::ChartRequest seriesRequest(std::string_view series) {
    chart::ChartRequest request;
    // The named series must exist, since findSeries' result is dereferenced unchecked.
    chart::addSeries(request, *chart::findSeries(series));
    return request;
}

} // namespace

// The charts the computer hands on, by their row count and whether they are whole.
using Made = std::vector<std::pair<std::size_t, bool>>;

class ChartComputerTest : public QObject {
    Q_OBJECT

private:
    ChartComputer m_computer;
    Made m_made;

private slots:
    void init() {
        m_made.clear();
        connect(&m_computer, &ChartComputer::chartMade, this,
                [this](const std::shared_ptr<const chart::Chart>& chart, bool whole) {
                    m_made.emplace_back(chart->rows.size(), whole);
                });
    }

    // Without this, init's connections would pile up and later tests would record each chart
    // twice.
    void cleanup() { disconnect(&m_computer, nullptr, this, nullptr); }

    void aNewRequestDropsTheWorkOfTheOldOne() {
        const chart::ChartRequest coarse = seriesRequest("metric-coarse");
        const chart::ChartRequest unc = seriesRequest("unc");
        m_computer.compute(coarse);
        m_computer.compute(unc);
        QVERIFY(m_computer.isBusy());
        m_computer.waitForWorkers();
        // Each request is answered first by its quick chart; the coarse request's whole chart
        // never arrives because the newer request dropped it.
        QCOMPARE(m_made, (Made{{coarse.items.size(), false},
                               {unc.items.size(), false},
                               {unc.items.size(), true}}));
        QVERIFY(!m_computer.isBusy());
    }

    void cancellingKeepsTheQuickChartAndSaysNoMore() {
        const chart::ChartRequest every = [] {
            chart::ChartRequest request;
            for (const chart::Series& series : chart::builtInSeries())
                chart::addSeries(request, series);
            return request;
        }();
        QSignalSpy busy(&m_computer, &ChartComputer::busyChanged);
        m_computer.compute(every);
        // Made after compute, so it counts only progress delivered afterwards, such as the
        // finished worker's queued progress.
        QSignalSpy progressed(&m_computer, &ChartComputer::progressed);
        // The hardest case: the worker ends before the cancel, its progress and its whole chart
        // already posted to the interface thread.
        for (QThread* worker : m_computer.findChildren<QThread*>())
            worker->wait();
        m_computer.cancel();
        m_computer.waitForWorkers();
        QCOMPARE(m_made, (Made{{every.items.size(), false}}));
        QCOMPARE(progressed.count(), 0);
        // One change to busy at compute and one back to idle after the cancel.
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.last().first().toBool(), false);
    }
};

QTEST_GUILESS_MAIN(ChartComputerTest)
#include "chart_computer_test.moc"
