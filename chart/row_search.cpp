/*
 * Finds and caches the gear trains a chart row lists for a target lead and tolerance. searchTarget
 * turns a row's lead and tolerance into exact rationals. RowSearch::of looks the target's key up
 * in a map and calls find only on a miss, so rows sharing a key share one search. find lists
 * fitting trains of the gears on hand and falls back on trains with new gears. Unless only fitting
 * trains are wanted, it then fills the rest with trains that do not fit.
 */
#include "chart/row_search.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "chart/chart_train.h"
#include "lathe/mounted_gears.h"
#include "train_search/exact_values.h"

namespace chart {

// mpq_class::get_str writes a fraction as numerator/denominator, so lead 3/2 and tolerance 1/100
// with an exact lead give "3/2 1/100 exact"; equal values with and without exactLead get different
// keys.
std::string SearchTarget::key() const {
    return lead.get_str() + ' ' + tolerance.get_str() + (exactLead ? " exact" : "");
}

SearchTarget searchTarget(const std::optional<mpq_class>& exactLead, double lead,
                          const Tolerance& tolerance, double toleranceLength) {
    SearchTarget target;
    target.exactLead = exactLead.has_value();
    // A double converts to its exact binary value, so a lead of 0.1 becomes
    // 3602879701896397/36028797018963968, not 1/10.
    target.lead = exactLead ? *exactLead : mpq_class(lead);
    std::string_view number = tolerance.text;
    // A relative tolerance may be written as "0.5%"; the sign is dropped before parsing.
    if (tolerance.relative && number.ends_with('%'))
        number.remove_suffix(1);
    const std::optional<mpq_class> written = train_search::exactDecimal(number);
    // Text that exactDecimal does not take falls back on the double length the caller worked out.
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
        // m_misfits reaches m_fits through this, so both depend on this object staying where it
        // is.
        m_misfits = [this](const lathe::GearTrain& train) { return !m_fits(train); };
    }
}

const FoundTrains& RowSearch::of(const SearchTarget& target, double lead) {
    std::string key = target.key();
    // The returned reference stays valid while the RowSearch lives, since std::map never moves its
    // elements on insertion.
    if (const auto found = m_found.find(key); found != m_found.end())
        return found->second;
    return m_found.emplace(std::move(key), find(target, lead)).first->second;
}

void RowSearch::add(FoundTrains& found, const train_search::Train& train, double lead) const {
    ChartTrain& shown = found.trains.emplace_back(
        chartTrain(train, lead, m_finder.space().fixedLeadScrewGear.has_value()));
    if (m_geometry)
        shown.fit = lathe::checkFit(*m_geometry, lathe::teethOf(train.gears));
    // leads stays index-aligned with trains, one entry pushed for each train added.
    found.leads.push_back(train.lead);
}

std::vector<train_search::Train> RowSearch::newGearExamples(const SearchTarget& target,
                                                            const train_search::Admit& admit,
                                                            NewGearsThatCut* cutting) const {
    // The best train of each new gear, or pair, that cuts the row: the row shows the best of them
    // all, so that a gear more on hand, which adds new gears that cut, never hides a better one.
    std::vector<train_search::Train> examples;
    const auto addBest = [&](std::span<const int> gears) {
        for (train_search::Train& train :
             m_finder.trainsWith(target.lead, target.tolerance, gears, 1, admit))
            examples.push_back(std::move(train));
    };
    NewGearsThatCut found;
    found.single = m_finder.newGearsThatCut(target.lead, target.tolerance, m_range, admit);
    for (const int teeth : found.single)
        addBest(std::array{teeth});
    // Pairs are searched only when no single new gear cuts and pairs are enabled.
    if (found.single.empty() && m_pairs) {
        found.pairs = m_finder.newPairsThatCut(target.lead, target.tolerance, m_range, admit);
        for (const auto& [first, second] : found.pairs)
            addBest(std::array{first, second});
    }
    // partial_sort orders only the first `shown`: 8 examples keep the 5 that rankedBefore puts
    // first, in that order.
    const std::size_t shown = std::min(examples.size(), kNewGearExamples);
    std::ranges::partial_sort(examples, examples.begin() + static_cast<std::ptrdiff_t>(shown),
                              train_search::rankedBefore);
    examples.resize(shown);
    if (cutting)
        *cutting = std::move(found);
    return examples;
}

FoundTrains RowSearch::find(const SearchTarget& target, double lead) const {
    FoundTrains found;
    const auto addAll = [&](const std::vector<train_search::Train>& trains) {
        for (const train_search::Train& train : trains)
            add(found, train, lead);
    };
    addAll(m_finder.trains(target.lead, target.tolerance, kListedTrains, m_fits));
    // New gears are tried only when the gears on hand give no fitting train.
    if (found.trains.empty()) {
        addAll(newGearExamples(target, m_fits, &found.newGears));
    }
    // Without a geometry m_misfits was never set, so there is nothing more to add.
    if (!m_geometry || m_onlyFitting)
        return found;
    // Trains that do not fit only fill the places left: 9 fitting trains leave room for 12 − 9 =
    // 3.
    if (found.trains.size() < kListedTrains)
        addAll(m_finder.trains(target.lead, target.tolerance, kListedTrains - found.trains.size(),
                               m_misfits));
    // When nothing fits and the gears on hand cut nothing, the new gears that would, though their
    // trains do not fit either: the row then says why, rather than that no train cuts it.
    if (found.trains.empty())
        addAll(newGearExamples(target, {}, nullptr));
    return found;
}

} // namespace chart
