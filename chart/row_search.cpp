#include "chart/row_search.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "chart/chart_train.h"
#include "lathe/mounted_gears.h"
#include "train_search/exact_values.h"

namespace chart {

std::string SearchTarget::key() const {
    return lead.get_str() + ' ' + tolerance.get_str() + (exactLead ? " exact" : "");
}

SearchTarget searchTarget(const std::optional<mpq_class>& exactLead, double lead,
                          const Tolerance& tolerance, double toleranceLength) {
    SearchTarget target;
    target.exactLead = exactLead.has_value();
    target.lead = exactLead ? *exactLead : mpq_class(lead);
    std::string_view number = tolerance.text;
    if (tolerance.relative && number.ends_with('%'))
        number.remove_suffix(1);
    const std::optional<mpq_class> written = train_search::exactDecimal(number);
    if (!written)
        target.tolerance = mpq_class(toleranceLength);
    else if (tolerance.relative)
        target.tolerance = target.lead * *written / 100;
    else
        target.tolerance = *written;
    return target;
}

RowSearch::RowSearch(const lathe::Lathe& lathe, bool onlyFitting, bool pairs)
    : m_finder(train_search::spaceOf(lathe, lathe.studs)), m_geometry(lathe.geometry),
      m_range(lathe.newGears
                  ? train_search::NewGearRange{lathe.newGears->first, lathe.newGears->second}
                  : train_search::defaultNewGearRange(m_finder.space())),
      m_onlyFitting(onlyFitting), m_pairs(pairs) {
    if (m_geometry) {
        m_fits = [this](const lathe::GearTrain& train) {
            return lathe::checkFit(*m_geometry, lathe::teethOf(train)).fits();
        };
        m_misfits = [this](const lathe::GearTrain& train) { return !m_fits(train); };
    }
}

const FoundTrains& RowSearch::of(const SearchTarget& target, double lead) {
    std::string key = target.key();
    if (const auto found = m_found.find(key); found != m_found.end())
        return found->second;
    return m_found.emplace(std::move(key), find(target, lead)).first->second;
}

void RowSearch::add(FoundTrains& found, const train_search::Train& train, double lead) const {
    ChartTrain& shown = found.trains.emplace_back(
        chartTrain(train, lead, m_finder.space().fixedLeadScrewGear.has_value()));
    if (m_geometry)
        shown.fit = lathe::checkFit(*m_geometry, lathe::teethOf(train.gears));
    found.leads.push_back(train.lead);
}

void RowSearch::addNewGearExamples(FoundTrains& found, const SearchTarget& target,
                                   double lead) const {
    // The best train of each new gear, or pair, that cuts the row: the row shows the best of them
    // all, so that a gear more on hand, which adds new gears that cut, never hides a better one.
    std::vector<train_search::Train> examples;
    const auto addBest = [&](std::span<const int> gears) {
        for (train_search::Train& train :
             m_finder.trainsWith(target.lead, target.tolerance, gears, 1, m_fits))
            examples.push_back(std::move(train));
    };
    found.newGears = m_finder.newGearsThatCut(target.lead, target.tolerance, m_range, m_fits);
    for (const int teeth : found.newGears)
        addBest(std::array{teeth});
    if (found.newGears.empty() && m_pairs) {
        found.newPairs = m_finder.newPairsThatCut(target.lead, target.tolerance, m_range, m_fits);
        for (const auto& [first, second] : found.newPairs)
            addBest(std::array{first, second});
    }
    const std::size_t shown = std::min(examples.size(), kNewGearExamples);
    std::ranges::partial_sort(examples, examples.begin() + static_cast<std::ptrdiff_t>(shown),
                              train_search::rankedBefore);
    for (std::size_t i = 0; i < shown; ++i)
        add(found, examples[i], lead);
}

FoundTrains RowSearch::find(const SearchTarget& target, double lead) const {
    FoundTrains found;
    const std::vector<train_search::Train> fitting =
        m_finder.trains(target.lead, target.tolerance, kListedTrains, m_fits);
    for (const train_search::Train& train : fitting)
        add(found, train, lead);
    if (fitting.empty())
        addNewGearExamples(found, target, lead);
    if (m_geometry && !m_onlyFitting && found.trains.size() < kListedTrains)
        for (const train_search::Train& train : m_finder.trains(
                 target.lead, target.tolerance, kListedTrains - found.trains.size(), m_misfits))
            add(found, train, lead);
    return found;
}

} // namespace chart
