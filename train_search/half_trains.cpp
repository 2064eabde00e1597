/*
 * Builds every front or back half of a train from a role pattern and a gear source, each with its
 * teeth and num/den, sorted by ratio so halves can be met by ratio. HalfBuilder fills slots from
 * the first onward by recursion. Each tooth count is used at most as often as held across counted
 * places; spindle and lead-screw places that take no change gear draw from the space's own gears.
 * With a touching list, a half is kept only if a counted place takes one of those counts, and the
 * last counted place is made to take one if none has yet.
 */
#include "train_search/half_trains.h"

#include <algorithm>

namespace train_search {
namespace {

using lathe::TrainShape;
constexpr Role kS = Role::Spindle;
constexpr Role kR = Role::Driver;
constexpr Role kN = Role::Driven;
constexpr Role kI = Role::Idler;
constexpr Role kL = Role::LeadScrew;

// Simple and compound first: a one-stud banjo takes only those.
constexpr ShapeHalves kShapes[] = {
    {TrainShape::Simple, {{kS, kI}, 2}, {{kL}, 1}},                     // A, idler | D
    {TrainShape::Compound, {{kS, kN}, 2}, {{kR, kL}, 2}},               // A, B | C, D
    {TrainShape::IdlerThenCompound, {{kS, kI, kN}, 3}, {{kR, kL}, 2}},  // A, idler, B | C, D
    {TrainShape::CompoundThenIdler, {{kS, kN}, 2}, {{kR, kI, kL}, 3}},  // A, B | C, idler, D
    {TrainShape::DoubleCompound, {{kS, kN, kR}, 3}, {{kN, kR, kL}, 3}}, // A, B, C | D, E, F
};

class HalfBuilder {
public:
    HalfBuilder(const HalfPattern& pattern, const GearSource& source, std::span<const int> touching)
        : m_pattern(pattern), m_source(source), m_touching(touching) {
        // Walking from the end, m_countedAfter[i] is the number of counted slots after slot i: for
        // Spindle, Driven with A not a change gear, it is {1, 0}.
        for (int i = m_pattern.size - 1; i >= 0; --i) {
            m_countedAfter[static_cast<std::size_t>(i)] = m_counted;
            m_counted += source.counted(role(i)) ? 1 : 0;
        }
    }

    HalfList build() {
        fill(0, HalfTrain{}, false);
        // The ratios are copied beside the sorted halves so a search over them reads only doubles.
        std::ranges::sort(m_halves, {}, &HalfTrain::ratio);
        HalfList list{std::move(m_halves), {}};
        list.ratios.reserve(list.halves.size());
        for (const HalfTrain& half : list.halves)
            list.ratios.push_back(half.ratio);
        return list;
    }

private:
    Role role(int slot) const { return m_pattern.roles[static_cast<std::size_t>(slot)]; }

    // Fills `slot` and the slots after it onto `half`.
    void fill(int slot, HalfTrain half, bool touched) {
        if (slot == m_pattern.size) {
            if (m_touching.empty() || touched) {
                // The ratio is worked once, from the exact products, only for halves that are
                // kept.
                half.ratio = static_cast<double>(half.num) / static_cast<double>(half.den);
                m_halves.push_back(half);
            }
            return;
        }
        const Role r = role(slot);
        const bool counted = m_source.counted(r);
        // A half that must touch a tooth count and has no counted place left after this one
        // must take it here.
        const bool mustTouch =
            !m_touching.empty() && !touched && m_countedAfter[static_cast<std::size_t>(slot)] == 0;
        // An uncounted place cannot take a change gear, so a half that must touch here never can.
        if (mustTouch && !counted)
            return;
        // `held` gears of `teeth` teeth (any number where the place takes no change gear).
        auto place = [&](int teeth, int held) {
            // usedBefore counts counted places only; uncounted places skip this test, so their
            // held 0 never blocks.
            if (counted && usedBefore(half, slot, teeth) >= held)
                return;
            const bool touching =
                counted && std::ranges::find(m_touching, teeth) != m_touching.end();
            if (mustTouch && !touching)
                return;
            HalfTrain next = half;
            next.teeth[static_cast<std::size_t>(slot)] = teeth;
            // An idler changes neither num nor den, yet its teeth are kept and count against
            // stock.
            if (r == Role::Spindle || r == Role::Driver)
                next.num *= teeth;
            else if (r == Role::Driven || r == Role::LeadScrew)
                next.den *= teeth;
            fill(slot + 1, next, touched || touching);
        };
        if (r == Role::Spindle && !counted) {
            for (const int teeth : m_source.spindleGears)
                place(teeth, 0);
        } else if (r == Role::LeadScrew && !counted) {
            // counted(LeadScrew) is false only when a fixed lead-screw gear is set, so the
            // dereference has a value.
            place(*m_source.space->fixedLeadScrewGear, 0);
        } else if (mustTouch) {
            // m_touching is ascending; skipping repeats tries each tooth count once.
            for (std::size_t i = 0; i < m_touching.size(); ++i)
                if (i == 0 || m_touching[i] != m_touching[i - 1])
                    place(m_touching[i], m_source.count(m_touching[i]));
        } else {
            for (const lathe::GearCount& gear : m_source.gears)
                place(gear.teeth, gear.count);
        }
    }

    // How many counted places before `slot` of `half` hold `teeth`.
    int usedBefore(const HalfTrain& half, int slot, int teeth) const {
        int used = 0;
        for (int i = 0; i < slot; ++i)
            used += m_source.counted(role(i)) && half.teeth[static_cast<std::size_t>(i)] == teeth;
        return used;
    }

    const HalfPattern& m_pattern;
    const GearSource& m_source;
    std::span<const int> m_touching;
    std::array<int, 3> m_countedAfter{};
    int m_counted = 0;
    std::vector<HalfTrain> m_halves;
};

} // namespace

std::span<const ShapeHalves> shapesFor(int studs) {
    // With fewer than two studs, only the first two shapes, simple and compound, are offered.
    return std::span(kShapes).first(studs >= 2 ? std::size(kShapes) : 2);
}

int GearSource::count(int teeth) const {
    // `gears` is ascending by teeth, so a binary search finds the count; an absent tooth count
    // holds 0.
    const auto found = std::ranges::lower_bound(gears, teeth, {}, &lathe::GearCount::teeth);
    return found != gears.end() && found->teeth == teeth ? found->count : 0;
}

bool GearSource::counted(Role role) const {
    switch (role) {
    case Role::Spindle:
        return space->spindleFromChangeGears;
    case Role::LeadScrew:
        return !space->fixedLeadScrewGear;
    case Role::Driver:
    case Role::Driven:
    case Role::Idler:
        break;
    }
    return true;
}

GearSource sourceOf(const SearchSpace& space, std::span<const int> newGears) {
    // New gears are merged into a copy of the stock, keeping it ascending: 40 held once plus a new
    // 40 gives count 2, and a new 33 is inserted in order.
    GearSource source{&space, space.gears, {}};
    for (const int teeth : newGears) {
        const auto found =
            std::ranges::lower_bound(source.gears, teeth, {}, &lathe::GearCount::teeth);
        if (found != source.gears.end() && found->teeth == teeth)
            ++found->count;
        else
            source.gears.insert(found, {teeth, 1});
    }
    if (space.spindleFromChangeGears) {
        // When A is a change gear, the spindle may take one of each merged tooth count.
        for (const lathe::GearCount& gear : source.gears)
            source.spindleGears.push_back(gear.teeth);
    } else {
        source.spindleGears = space.spindleGears;
    }
    return source;
}

HalfList halvesOf(const HalfPattern& pattern, const GearSource& source,
                  std::span<const int> touching) {
    return HalfBuilder(pattern, source, touching).build();
}

bool touches(const HalfPattern& pattern, const HalfTrain& half, const GearSource& source,
             std::span<const int> teeth) {
    for (int i = 0; i < pattern.size; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Only places that take a change gear can touch; A or a fixed lead-screw gear of the same
        // teeth does not.
        if (source.counted(pattern.roles[slot]) &&
            std::ranges::find(teeth, half.teeth[slot]) != teeth.end())
            return true;
    }
    return false;
}

} // namespace train_search
