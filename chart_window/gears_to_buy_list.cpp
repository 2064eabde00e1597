#include "chart_window/gears_to_buy_list.h"

#include <utility>

namespace {

QString gearName(const chart::GearSuggestion& gear) {
    return gear.held > 0 ? GearsToBuyList::tr("%1T をもう1枚").arg(gear.teeth)
                         : GearsToBuyList::tr("%1T").arg(gear.teeth);
}

} // namespace

GearsToBuyList::GearsToBuyList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("gearsToBuy"));
    setAccessibleName(tr("買うとよい歯車"));
    connect(this, &QListWidget::currentRowChanged, this, [this](int chosen) {
        if (!m_chart || chosen < 0)
            return emit rowsChosen({});
        const auto index = static_cast<std::size_t>(chosen);
        const std::vector<chart::GearSuggestion>& gears = m_chart->gearsToBuy;
        emit rowsChosen(index < gears.size() ? gears[index].rows
                                             : m_chart->gearPairsToBuy[index - gears.size()].rows);
    });
}

void GearsToBuyList::setChart(std::shared_ptr<const chart::Chart> chart) {
    m_chart = std::move(chart);
    const QSignalBlocker quiet(this);
    clear();
    for (const chart::GearSuggestion& gear : m_chart->gearsToBuy)
        addItem(tr("%1 — %n 行", nullptr, static_cast<int>(gear.rows.size())).arg(gearName(gear)));
    for (const chart::PairSuggestion& pair : m_chart->gearPairsToBuy)
        addItem(tr("%1 と %2 — %n 行", nullptr, static_cast<int>(pair.rows.size()))
                    .arg(gearName(pair.first), gearName(pair.second)));
}
