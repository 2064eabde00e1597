#pragma once

#include <QListWidget>
#include <QStringList>

#include "chart_window/chart_main_window.h"

namespace test {

// Ticks the built-in series named `names` alone in `window`'s threads panel, in one change the
// panel hears of: one chart. A window test charts few series, since every series is one more
// chart of a few dozen rows at each edit.
inline void chooseSeries(chart_window::ChartMainWindow& window, const QStringList& names) {
    auto* series = window.findChild<QListWidget*>(QStringLiteral("series"));
    series->blockSignals(true);
    for (int i = 0; i < series->count(); ++i) {
        QListWidgetItem* item = series->item(i);
        item->setCheckState(names.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                : Qt::Unchecked);
    }
    // The first series set last, from the other state, for the one change the panel hears of.
    QListWidgetItem* first = series->item(0);
    const Qt::CheckState wanted = first->checkState();
    first->setCheckState(wanted == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    series->blockSignals(false);
    first->setCheckState(wanted);
}

} // namespace test
