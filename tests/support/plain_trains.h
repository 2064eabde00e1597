#pragma once

// The trains of a search space found the plain way: nested loops over every place of every
// shape, each tooth count counted, each lead worked out as a rational. Slow and obvious, to hold
// the finder against.

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "train_search/search_space.h"
#include "train_search/train.h"

namespace train_search::test {

using Held = std::map<int, int>; // tooth count -> gears of it

// The change gears `train` takes, one entry per gear, from the spindle side.
inline std::vector<int> changeGearsOf(const SearchSpace& space, const lathe::GearTrain& train) {
    std::vector<int> gears;
    if (space.spindleFromChangeGears)
        gears.push_back(train.spindleGear);
    for (const lathe::StudGears& stud : train.studs) {
        gears.push_back(stud.driven);
        if (!stud.idler)
            gears.push_back(stud.driver);
    }
    if (!space.fixedLeadScrewGear)
        gears.push_back(train.leadScrewGear);
    return gears;
}

// A · (each stud's driver / its driven) / lead-screw gear.
inline mpq_class ratioOf(const lathe::GearTrain& train) {
    mpq_class ratio(train.spindleGear);
    for (const lathe::StudGears& stud : train.studs)
        ratio *= mpq_class(stud.driver, stud.driven);
    ratio /= train.leadScrewGear;
    ratio.canonicalize();
    return ratio;
}

// Marks the places of the new gears: for each, the last place from the spindle side that holds
// a change gear of its tooth count and is not marked yet (both places of an idler).
inline void markNew(const SearchSpace& space, std::vector<int> newGears, Train& train) {
    const lathe::GearTrain& g = train.gears;
    struct Spot {
        int teeth;
        std::vector<Place> places;
    };
    std::vector<Spot> spots; // change gears from the spindle side
    if (space.spindleFromChangeGears)
        spots.push_back({g.spindleGear, {Place::A}});
    for (std::size_t s = 0; s < g.studs.size(); ++s) {
        const Place driven = s == 0 ? Place::Stud1Driven : Place::Stud2Driven;
        const Place driver = s == 0 ? Place::Stud1Driver : Place::Stud2Driver;
        if (g.studs[s].idler) {
            spots.push_back({g.studs[s].driven, {driven, driver}});
        } else {
            spots.push_back({g.studs[s].driven, {driven}});
            spots.push_back({g.studs[s].driver, {driver}});
        }
    }
    if (!space.fixedLeadScrewGear)
        spots.push_back({g.leadScrewGear, {Place::LeadScrew}});
    for (const int teeth : newGears)
        for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot)
            if (spot->teeth == teeth && !train.isNew[static_cast<std::size_t>(spot->places[0])]) {
                for (const Place place : spot->places)
                    train.isNew[static_cast<std::size_t>(place)] = true;
                break;
            }
}

// Every train of `space` with one more gear of each of `newGears` that needs every new gear and
// cuts within `tolerance` of `target`, unranked.
inline std::vector<Train> plainTrains(const SearchSpace& space, const mpq_class& target,
                                      const mpq_class& tolerance, std::vector<int> newGears = {}) {
    Held held;
    for (const lathe::GearCount& gear : space.gears)
        held[gear.teeth] += gear.count;
    for (const int teeth : newGears)
        ++held[teeth];
    std::vector<int> teeth;
    for (const auto& [t, count] : held)
        teeth.push_back(t);
    const std::vector<int> spindles = space.spindleFromChangeGears ? teeth : space.spindleGears;
    const std::vector<int> leadScrews =
        space.fixedLeadScrewGear ? std::vector<int>{*space.fixedLeadScrewGear} : teeth;

    std::vector<Train> trains;
    auto consider = [&](const lathe::GearTrain& gears) {
        const std::vector<int> used = changeGearsOf(space, gears);
        auto usedOf = [&](int gear) { return std::ranges::count(used, gear); };
        for (const int gear : used)
            if (usedOf(gear) > held.at(gear))
                return; // not mountable
        for (const int n : newGears)
            if (usedOf(n) < held.at(n))
                return; // a gear of n is left over: this new gear is not needed
        for (const Setting& setting : space.settings) {
            Train train;
            train.gears = gears;
            train.setting = setting;
            train.lead = setting.value * space.pairFactor * ratioOf(gears);
            const mpq_class error = train.lead - target;
            if (abs(error) > tolerance)
                continue;
            train.error = error.get_d();
            train.exact = error == 0;
            markNew(space, newGears, train);
            trains.push_back(train);
        }
    };
    using S = lathe::StudGears;
    for (const int a : spindles)
        for (const int d : leadScrews) {
            for (const int i : teeth)
                consider({a, {S{i, i, true}}, d});
            for (const int b : teeth)
                for (const int c : teeth) {
                    consider({a, {S{b, c, false}}, d});
                    if (space.studs < 2)
                        continue;
                    for (const int i : teeth) {
                        consider({a, {S{i, i, true}, S{b, c, false}}, d});
                        consider({a, {S{b, c, false}, S{i, i, true}}, d});
                    }
                    for (const int e : teeth)
                        for (const int f : teeth)
                            consider({a, {S{b, c, false}, S{e, f, false}}, d});
                }
        }
    return trains;
}

using Admit = std::function<bool(const lathe::GearTrain&)>;

// The tooth counts, and the pairs of them (low <= high), of which one more gear each gives a train
// that an admit takes.
struct NewGearAnswers {
    std::vector<int> gears;
    std::vector<std::pair<int, int>> pairs;
};

// The answers of `plainTrains` over the tooth counts from `lowest` to `highest`, one for each of
// `admits` (an empty one takes every train).
inline std::vector<NewGearAnswers> plainNewGears(const SearchSpace& space, const mpq_class& target,
                                                 const mpq_class& tolerance, int lowest,
                                                 int highest, const std::vector<Admit>& admits) {
    std::vector<NewGearAnswers> answers(admits.size());
    auto cuts = [&](const std::vector<int>& newGears, auto record) {
        const std::vector<Train> trains = plainTrains(space, target, tolerance, newGears);
        for (std::size_t a = 0; a < admits.size(); ++a)
            if (std::ranges::any_of(trains, [&](const Train& train) {
                    return !admits[a] || admits[a](train.gears);
                }))
                record(answers[a]);
    };
    for (int low = lowest; low <= highest; ++low) {
        cuts({low}, [&](NewGearAnswers& answer) { answer.gears.push_back(low); });
        for (int high = low; high <= highest; ++high)
            cuts({low, high},
                 [&](NewGearAnswers& answer) { answer.pairs.emplace_back(low, high); });
    }
    return answers;
}

} // namespace train_search::test
