#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "chart/chart.h"
#include "chart/request.h"

class QThread;

namespace chart_window {

// Makes the chart of each request: at once without the pairs of new gears, then whole on a worker
// thread with its progress. A new request cancels the work still running for the old one, whose
// result is then never shown.
class ChartComputer : public QObject {
    Q_OBJECT
public:
    explicit ChartComputer(QObject* parent = nullptr);
    ~ChartComputer() override;

    void compute(const chart::ChartRequest& request);
    // Whether the whole chart holds the pairs of new gears (on at first); off, the chart made at
    // once is the whole one, as where the pairs are not what a test looks at.
    void setPairSearch(bool on) { m_pairSearch = on; }
    // Stops the whole chart's work; the quick chart stays.
    void cancel();
    bool isBusy() const { return m_busy; }
    // Waits until no worker runs (for tests and benchmarks).
    void waitForWorkers();

signals:
    // A chart of the latest request: `whole` once it holds the pairs.
    void chartMade(std::shared_ptr<const chart::Chart> chart, bool whole);
    void chartFailed(const QString& reason);
    void progressed(double done);
    void busyChanged(bool busy);

private:
    void startWhole(const chart::ChartRequest& request);
    void setBusy(bool busy);

    unsigned long m_generation = 0; // of the latest request, or of the latest cancel
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::vector<QThread*> m_workers;
    bool m_busy = false;
    bool m_pairSearch = true;
};

} // namespace chart_window
