/*
 * Turns a matched front and back half into gears to mount and a reported train. queryOf
 * canonicalizes the lead, merges the new gears into the source and builds, per shape, the halves
 * that take a new gear, then the windows. mountable checks stock across the whole sequence, since
 * each half was built within stock alone. mountedOf lays the sequence onto A, studs and lead
 * screw, recording the places each gear fills; trainOf marks the new gears and works out the exact
 * lead. keepNearest thins matches by their double error before that exact work.
 */
#include "train_search/matches.h"

#include <algorithm>
#include <cmath>

#include "train_search/exact_values.h"

namespace train_search {
namespace {

// The gears of `match` from the spindle side.
Sequence sequenceOf(const Match& match) {
    Sequence sequence;
    // Each half has at most three gears, so the six slots of a Sequence always suffice.
    auto add = [&](const HalfPattern& pattern, const HalfTrain& half) {
        for (int i = 0; i < pattern.size; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            sequence.teeth[static_cast<std::size_t>(sequence.size)] = half.teeth[slot];
            sequence.roles[static_cast<std::size_t>(sequence.size)] = pattern.roles[slot];
            ++sequence.size;
        }
    };
    add(match.shape->front, *match.front);
    add(match.shape->back, *match.back);
    return sequence;
}

// How many change gears of `teeth` the sequence takes.
int usedOf(const Sequence& sequence, const GearSource& source, int teeth) {
    int used = 0;
    for (int i = 0; i < sequence.size; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        used += source.counted(sequence.roles[slot]) && sequence.teeth[slot] == teeth;
    }
    return used;
}

} // namespace

bool mountable(const Match& match, const Query& query) {
    const Sequence sequence = sequenceOf(match);
    std::array<int, 6> counted{};
    std::size_t size = 0;
    for (int i = 0; i < sequence.size; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (query.source.counted(sequence.roles[slot]))
            counted[size++] = sequence.teeth[slot];
    }
    // Every tooth count of a half is on hand: only one taken more than once may be short.
    for (std::size_t i = 0; i < size; ++i) {
        // If one 60 is held and the front takes B = 60 while the back takes C = 60, then used is 2
        // against 1 held, and the match is refused.
        const int used = static_cast<int>(std::count(
            counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(size), counted[i]));
        if (used > 1 && used > query.source.count(counted[i]))
            return false;
    }
    for (const int teeth : query.newGears)
        if (usedOf(sequence, query.source, teeth) != query.source.count(teeth))
            return false;
    return true;
}

void setNewGears(Query& query, const SearchSpace& space, std::span<const ShapeHalves> shapes,
                 std::span<const int> newGears) {
    query.newGears.assign(newGears.begin(), newGears.end());
    // Sorted so that trainOf can skip repeats, and so the touching list halvesOf takes is
    // ascending.
    std::ranges::sort(query.newGears);
    query.source = sourceOf(space, newGears);
    query.frontsTouching.clear();
    query.backsTouching.clear();
    // The touching lists follow the order of `shapes`, one front and one back list per shape.
    if (!newGears.empty())
        for (const ShapeHalves& shape : shapes) {
            query.frontsTouching.push_back(halvesOf(shape.front, query.source, query.newGears));
            query.backsTouching.push_back(halvesOf(shape.back, query.source, query.newGears));
        }
}

Query queryOf(const SearchSpace& space, std::span<const ShapeHalves> shapes, const mpq_class& lead,
              const mpq_class& tolerance, std::span<const int> newGears) {
    Query query{lead, {}, {}, {}, {}, {}};
    query.lead.canonicalize();
    setNewGears(query, space, shapes, newGears);
    query.windows = windowsOf(space, query.lead, tolerance);
    return query;
}

Mounted mountedOf(const Match& match) {
    Mounted mounted{sequenceOf(match), {}, {}};
    const Sequence& sequence = mounted.sequence;
    lathe::GearTrain& gears = mounted.gears;
    gears.spindleGear = sequence.teeth[0];
    // -1 marks a gear that fills only one place.
    mounted.places[0] = {static_cast<int>(Place::A), -1};
    for (int i = 1; i < sequence.size - 1; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Stud s takes places 1+2s and 2+2s after A, so the second stud fills places 3 and 4.
        const int studPlace = 1 + 2 * static_cast<int>(gears.studs.size());
        if (sequence.roles[slot] == Role::Idler) {
            // An idler is both the driven and the driver gear of its stud, so it fills both of its
            // places.
            gears.studs.push_back({sequence.teeth[slot], sequence.teeth[slot], true});
            mounted.places[slot] = {studPlace, studPlace + 1};
        } else {
            // A driven gear and the driver keyed to it.
            gears.studs.push_back({sequence.teeth[slot], sequence.teeth[slot + 1], false});
            mounted.places[slot] = {studPlace, -1};
            mounted.places[slot + 1] = {studPlace + 1, -1};
            // The driver on the same stud is the next slot, already placed here, so it is skipped.
            ++i;
        }
    }
    const auto last = static_cast<std::size_t>(sequence.size - 1);
    gears.leadScrewGear = sequence.teeth[last];
    mounted.places[last] = {static_cast<int>(Place::LeadScrew), -1};
    return mounted;
}

Train trainOf(const Match& match, Mounted mounted, const Query& query) {
    Train train;
    train.gears = std::move(mounted.gears);
    const Sequence& sequence = mounted.sequence;
    for (std::size_t n = 0; n < query.newGears.size(); ++n) {
        const int teeth = query.newGears[n];
        if (n > 0 && query.newGears[n - 1] == teeth)
            continue;
        int newOnes = static_cast<int>(std::ranges::count(query.newGears, teeth));
        // Walking back from the lead screw marks the last gears of this tooth count as new, one
        // per new gear of that count.
        for (auto slot = static_cast<std::size_t>(sequence.size); slot-- > 0 && newOnes > 0;) {
            if (sequence.teeth[slot] != teeth || !query.source.counted(sequence.roles[slot]))
                continue;
            for (const int place : mounted.places[slot])
                if (place >= 0)
                    train.isNew[static_cast<std::size_t>(place)] = true;
            --newOnes;
        }
    }
    const Window& window = *match.window;
    train.setting = *window.setting;
    // The exact ratio is the products of both halves, multiplied in 64-bit integers, then reduced.
    mpq_class ratio(mpz_class(match.front->num * match.back->num),
                    mpz_class(match.front->den * match.back->den));
    ratio.canonicalize();
    train.lead = window.scale * ratio;
    // The error is rounded to the nearest double; exactness is judged on the rationals, not on
    // that double.
    train.error = nearestDouble(train.lead - query.lead);
    train.exact = train.lead == query.lead;
    return train;
}

void keepNearest(std::vector<Match>& matches, std::size_t limit, double lead) {
    if (matches.size() <= limit)
        return;
    auto approximateError = [lead](const Match& match) {
        return std::fabs(match.window->scaleApprox * match.front->ratio * match.back->ratio - lead);
    };
    std::vector<double> errors;
    errors.reserve(matches.size());
    for (const Match& match : matches)
        errors.push_back(approximateError(match));
    // nth_element puts the limit-th smallest error at limit-1; matches with equal errors all
    // survive, so more than `limit` may remain.
    std::ranges::nth_element(errors, errors.begin() + static_cast<std::ptrdiff_t>(limit - 1));
    // The margin grows with the lead, far above the few units in the last place the double
    // products can be off.
    const double reach = errors[limit - 1] + std::fabs(lead) * 1e-12;
    std::erase_if(matches, [&](const Match& match) { return approximateError(match) > reach; });
}

} // namespace train_search
