#include "chart_window/gears_to_buy_list.h"

#include <string>
#include <utility>

#include "phrases/phrase_book.h"

namespace chart_window {

namespace {

// "55T", "a second 55T", "gear 3 of 55T" (in Japanese "55T をもう1枚" for any gear more).
std::string gearName(const chart::GearSuggestion& gear, output::Language language) {
    const std::string teeth = std::to_string(gear.teeth);
    using phrases::Phrase;
    const Phrase phrase = gear.held == 0   ? Phrase::GearT
                          : gear.held == 1 ? Phrase::SecondGearT
                                           : Phrase::NthGearT;
    return phrases::text(language, phrase, {teeth, std::to_string(gear.held + 1)});
}

} // namespace

GearsToBuyList::GearsToBuyList(output::Language language, QWidget* parent)
    : QListWidget(parent), m_language(language) {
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
    // Counted by the leads they add, as the chart ranks them: a lead in several series is one
    // thread to the machinist. Choosing one highlights its rows.
    for (const chart::GearSuggestion& gear : m_chart->gearsToBuy)
        addItem(QString::fromStdString(
            phrases::counted(m_language, phrases::Phrase::GearToBuyLine, gear.leads,
                             {gearName(gear, m_language), std::to_string(gear.leads)})));
    for (const chart::PairSuggestion& pair : m_chart->gearPairsToBuy)
        addItem(QString::fromStdString(
            phrases::counted(m_language, phrases::Phrase::GearPairToBuyLine, pair.leads,
                             {gearName(pair.first, m_language), gearName(pair.second, m_language),
                              std::to_string(pair.leads)})));
}

} // namespace chart_window
