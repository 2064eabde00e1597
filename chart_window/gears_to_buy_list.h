#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QListWidget>

#include "chart/chart.h"
#include "output/language.h"

namespace chart_window {

// The new gears and pairs worth buying, best first; choosing one tells which rows it lets the
// lathe cut.
class GearsToBuyList : public QListWidget {
    Q_OBJECT
public:
    // The gears named in `language`.
    explicit GearsToBuyList(output::Language language, QWidget* parent = nullptr);

    void setChart(std::shared_ptr<const chart::Chart> chart);

signals:
    // The rows (indices into the chart's rows) the chosen gear or pair lets the lathe cut.
    void rowsChosen(const std::vector<std::size_t>& rows);

private:
    output::Language m_language;
    std::shared_ptr<const chart::Chart> m_chart;
};

} // namespace chart_window
