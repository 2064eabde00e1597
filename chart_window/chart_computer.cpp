#include "chart_window/chart_computer.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QThread>

namespace chart_window {

ChartComputer::ChartComputer(QObject* parent) : QObject(parent) {}

ChartComputer::~ChartComputer() {
    // Its owner is being torn down: no one is left to hear that the work stopped.
    blockSignals(true);
    cancel();
    waitForWorkers();
}

void ChartComputer::compute(const chart::ChartRequest& request) {
    cancel();
    // Quick enough to make at every edit, on the interface thread.
    result::Expected<chart::Chart> quick =
        chart::makeChart(request, {.pairs = false, .progress = {}});
    if (!quick) {
        setBusy(false);
        emit chartFailed(QString::fromStdString(quick.error()));
        return;
    }
    emit chartMade(std::make_shared<const chart::Chart>(std::move(*quick)), !m_pairSearch);
    if (m_pairSearch)
        startWhole(request);
}

void ChartComputer::cancel() {
    if (m_cancelled)
        *m_cancelled = true;
    m_cancelled.reset();
    // The worker may have finished just before it could see the flag: what it already sent
    // belongs to a generation that is over.
    ++m_generation;
    setBusy(false);
}

void ChartComputer::waitForWorkers() {
    for (QThread* worker : std::vector<QThread*>(m_workers))
        worker->wait();
    QCoreApplication::sendPostedEvents(this);
}

void ChartComputer::startWhole(const chart::ChartRequest& request) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    const unsigned long generation = m_generation;
    // Results come back to the interface thread, where they count only for the latest request.
    const auto deliver = [this, generation](auto work) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, work = std::move(work)] {
                if (generation == m_generation)
                    work();
            },
            Qt::QueuedConnection);
    };
    QThread* worker = QThread::create([this, request, cancelled, deliver] {
        double shown = 0;
        const auto progress = [&](double done) {
            if (*cancelled)
                return false;
            // A step a hundredth of the whole is as fine as a status bar shows.
            if (done - shown >= 0.01) {
                shown = done;
                deliver([this, done] { emit progressed(done); });
            }
            return true;
        };
        result::Expected<chart::Chart> whole =
            chart::makeChart(request, {.pairs = true, .progress = progress});
        if (*cancelled || !whole)
            return;
        deliver([this, made = std::make_shared<const chart::Chart>(std::move(*whole))] {
            setBusy(false);
            emit chartMade(made, true);
        });
    });
    worker->setParent(this); // gone with the computer, which waits for it first
    m_workers.push_back(worker);
    connect(worker, &QThread::finished, this, [this, worker] {
        std::erase(m_workers, worker);
        worker->deleteLater();
    });
    setBusy(true);
    worker->start(QThread::LowPriority);
}

void ChartComputer::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

} // namespace chart_window
