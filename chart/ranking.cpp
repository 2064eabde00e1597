/*
 * Picks a row's shown train by giving each listed train one tuple key and keeping the train with
 * the smallest.
 */
#include "chart/ranking.h"

#include <cmath>
#include <tuple>

namespace chart {
namespace {

// Smaller keys rank first; the tuple compares the rules in order.
auto rankKey(const ChartTrain& train, double lead, std::size_t reportOrder) {
    const bool newGear = train.numbers.trialTeeth != 0;
    // False sorts before true, so mountable, fitting, on-hand and exact trains win; the report
    // index settles any tie.
    return std::make_tuple(!train.mountable(), misfits(train), newGear, train.numbers.example,
                           !train.exact, std::fabs(train.numbers.unroundedPitch - lead),
                           reportOrder);
}

} // namespace

std::optional<std::size_t> bestTrain(std::span<const ChartTrain> trains, double lead) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < trains.size(); ++i)
        if (!best || rankKey(trains[i], lead, i) < rankKey(trains[*best], lead, *best))
            best = i;
    return best;
}

} // namespace chart
