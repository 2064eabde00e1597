#include "train_search/train_finder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "train_search/half_trains.h"

namespace train_search {
namespace {

__extension__ typedef __int128 Wide;

// One end of the ratios a setting may take, num / den compared with it exactly: in 128 bits
// where it fits, as GMP rationals where not.
class RatioBound {
public:
    explicit RatioBound(const mpq_class& value)
        : m_value(value), m_small(value.get_num().fits_slong_p() && value.get_den().fits_slong_p()),
          m_num(m_small ? value.get_num().get_si() : 0),
          m_den(m_small ? value.get_den().get_si() : 1) {}

    // The sign of num / den - the bound (den > 0).
    int compare(std::int64_t num, std::int64_t den) const {
        if (m_small) {
            const Wide left = static_cast<Wide>(num) * m_den;
            const Wide right = static_cast<Wide>(den) * m_num;
            return left < right ? -1 : left > right ? 1 : 0;
        }
        return cmp(mpq_class(mpz_class(num), mpz_class(den)), m_value);
    }

    double approximate() const { return m_value.get_d(); }

private:
    mpq_class m_value;
    bool m_small;
    long m_num;
    long m_den;
};

// The ratios of the gears after the setting and the existing pair that cut within the tolerance
// on one setting.
struct Window {
    const Setting* setting;
    mpq_class scale; // setting · pair factor
    std::optional<RatioBound> low;
    RatioBound high;
    double lowApprox;
    double highApprox;
};

// Ratios as doubles are off by a few units in the last place; the window in doubles is this much
// wider, and the exact test decides.
constexpr double kSlack = 1e-9;

// One question: the windows of every setting and the gears with the new ones.
struct Query {
    mpq_class lead; // canonical
    std::vector<Window> windows;
    std::vector<int> newGears; // ascending
    GearSource source;
};

Query queryOf(const SearchSpace& space, const mpq_class& lead, const mpq_class& tolerance,
              std::span<const int> newGears) {
    Query query{lead, {}, {newGears.begin(), newGears.end()}, sourceOf(space, newGears)};
    query.lead.canonicalize();
    std::ranges::sort(query.newGears);
    mpq_class margin = tolerance;
    margin.canonicalize();
    const mpq_class lowest = query.lead - margin;
    const mpq_class highest = query.lead + margin;
    for (const Setting& setting : space.settings) {
        const mpq_class scale = setting.value * space.pairFactor;
        const RatioBound high(highest / scale);
        std::optional<RatioBound> low;
        if (lowest > 0)
            low.emplace(lowest / scale);
        const double lowApprox = low ? low->approximate() * (1 - kSlack) : 0;
        query.windows.push_back(
            {&setting, scale, low, high, lowApprox, high.approximate() * (1 + kSlack)});
    }
    return query;
}

// A pair of halves met in a window.
struct Match {
    const ShapeHalves* shape;
    const Window* window;
    const HalfTrain* front;
    const HalfTrain* back;
};

using Visit = std::function<bool(const Match&)>; // true: stop

// The gears of a match from the spindle side, with their roles.
struct Sequence {
    std::array<int, 6> teeth{};
    std::array<Role, 6> roles{};
    int size = 0;
};

Sequence sequenceOf(const Match& match) {
    Sequence sequence;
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

// Whether the gears are on hand (with the new ones) and every new gear is needed: a train that
// needs its new gears takes every gear of their tooth counts.
bool mountable(const Match& match, const Query& query) {
    const Sequence sequence = sequenceOf(match);
    for (int i = 0; i < sequence.size; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!query.source.counted(sequence.roles[slot]))
            continue;
        const int teeth = sequence.teeth[slot];
        if (usedOf(sequence, query.source, teeth) > query.source.count(teeth))
            return false;
    }
    for (const int teeth : query.newGears)
        if (usedOf(sequence, query.source, teeth) != query.source.count(teeth))
            return false;
    return true;
}

bool withinWindow(const Window& window, std::int64_t num, std::int64_t den) {
    return (!window.low || window.low->compare(num, den) >= 0) &&
           window.high.compare(num, den) <= 0;
}

// Calls `pair` for every front and back whose ratios may meet in `window`, until it returns
// true. Both lists are sorted by ratio; `front` and `back` stay in their roles.
template <typename Pair>
bool meet(const std::vector<HalfTrain>& front, const std::vector<HalfTrain>& back,
          const Window& window, Pair&& pair) {
    const bool frontOuter = front.size() <= back.size();
    const std::vector<HalfTrain>& outer = frontOuter ? front : back;
    const std::vector<HalfTrain>& inner = frontOuter ? back : front;
    auto call = [&](const HalfTrain& o, const HalfTrain& i) {
        return frontOuter ? pair(o, i) : pair(i, o);
    };
    // The inner ratios for outer ratio x lie in [low / x, high / x], which falls as x grows.
    std::size_t begin = inner.size();
    std::size_t end = inner.size();
    for (const HalfTrain& o : outer) {
        const double low = window.lowApprox / o.ratio;
        const double high = window.highApprox / o.ratio;
        while (end > 0 && inner[end - 1].ratio > high)
            --end;
        while (begin > 0 && inner[begin - 1].ratio >= low)
            --begin;
        for (std::size_t i = begin; i < end; ++i)
            if (call(o, inner[i]))
                return true;
    }
    return false;
}

} // namespace

struct TrainFinder::Index {
    SearchSpace space;
    GearSource stock;
    std::span<const ShapeHalves> shapes;
    std::vector<std::vector<HalfTrain>> fronts; // of the gears on hand, by shape
    std::vector<std::vector<HalfTrain>> backs;

    // Calls `visit` for every match of `query` until it returns true; true when it did.
    bool forEachMatch(const Query& query, const Visit& visit) const;
    // Whether `query` has a train that `admit` takes.
    bool anyTrain(const Query& query, const Admit& admit) const;
};

bool TrainFinder::Index::forEachMatch(const Query& query, const Visit& visit) const {
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const ShapeHalves& shape = shapes[s];
        // Tests a pair of halves; halves of the gears on hand that take a new tooth count are
        // skipped where `skipTouching` says, as they are met among the halves that touch it.
        auto test = [&](const Window& window, bool skipFrontTouching, bool skipBackTouching) {
            return [&, skipFrontTouching, skipBackTouching](const HalfTrain& f,
                                                            const HalfTrain& b) {
                if ((skipFrontTouching && touches(shape.front, f, query.source, query.newGears)) ||
                    (skipBackTouching && touches(shape.back, b, query.source, query.newGears)))
                    return false;
                const Match match{&shape, &window, &f, &b};
                if (!withinWindow(window, f.num * b.num, f.den * b.den) || !mountable(match, query))
                    return false;
                return visit(match);
            };
        };
        if (query.newGears.empty()) {
            for (const Window& window : query.windows)
                if (meet(fronts[s], backs[s], window, test(window, false, false)))
                    return true;
            continue;
        }
        // A train that needs a new gear has it in its front, its back or both.
        const std::vector<HalfTrain> frontTouching =
            halvesOf(shape.front, query.source, query.newGears);
        const std::vector<HalfTrain> backTouching =
            halvesOf(shape.back, query.source, query.newGears);
        for (const Window& window : query.windows)
            if (meet(frontTouching, backs[s], window, test(window, false, true)) ||
                meet(frontTouching, backTouching, window, test(window, false, false)) ||
                meet(fronts[s], backTouching, window, test(window, true, false)))
                return true;
    }
    return false;
}

namespace {

// The gear train of a match, and the places each gear of its sequence fills: two for an idler.
struct Mounted {
    Sequence sequence;
    lathe::GearTrain gears;
    std::array<std::array<int, 2>, 6> places{};
};

Mounted mountedOf(const Match& match) {
    Mounted mounted{sequenceOf(match), {}, {}};
    const Sequence& sequence = mounted.sequence;
    lathe::GearTrain& gears = mounted.gears;
    gears.spindleGear = sequence.teeth[0];
    mounted.places[0] = {static_cast<int>(Place::A), -1};
    for (int i = 1; i < sequence.size - 1; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const int studPlace = 1 + 2 * static_cast<int>(gears.studs.size());
        if (sequence.roles[slot] == Role::Idler) {
            gears.studs.push_back({sequence.teeth[slot], sequence.teeth[slot], true});
            mounted.places[slot] = {studPlace, studPlace + 1};
        } else {
            // A driven gear and the driver keyed to it.
            gears.studs.push_back({sequence.teeth[slot], sequence.teeth[slot + 1], false});
            mounted.places[slot] = {studPlace, -1};
            mounted.places[slot + 1] = {studPlace + 1, -1};
            ++i;
        }
    }
    const auto last = static_cast<std::size_t>(sequence.size - 1);
    gears.leadScrewGear = sequence.teeth[last];
    mounted.places[last] = {static_cast<int>(Place::LeadScrew), -1};
    return mounted;
}

// The train of a match, its new gears the last of their tooth counts from the spindle side.
Train trainOf(const Match& match, Mounted mounted, const Query& query) {
    Train train;
    train.gears = std::move(mounted.gears);
    const Sequence& sequence = mounted.sequence;
    for (std::size_t n = 0; n < query.newGears.size(); ++n) {
        const int teeth = query.newGears[n];
        if (n > 0 && query.newGears[n - 1] == teeth)
            continue;
        int newOnes = static_cast<int>(std::ranges::count(query.newGears, teeth));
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
    mpq_class ratio(mpz_class(match.front->num * match.back->num),
                    mpz_class(match.front->den * match.back->den));
    ratio.canonicalize();
    train.lead = window.scale * ratio;
    train.error = mpq_class(train.lead - query.lead).get_d();
    train.exact = train.lead == query.lead;
    return train;
}

} // namespace

NewGearRange defaultNewGearRange(const SearchSpace& space) {
    return {space.gears.empty() ? 20 : space.gears.front().teeth, 200};
}

TrainFinder::TrainFinder(SearchSpace space) : m_index(std::make_unique<Index>()) {
    Index& index = *m_index;
    index.space = std::move(space);
    index.stock = sourceOf(index.space, {});
    index.shapes = shapesFor(index.space.studs);
    for (const ShapeHalves& shape : index.shapes) {
        index.fronts.push_back(halvesOf(shape.front, index.stock));
        index.backs.push_back(halvesOf(shape.back, index.stock));
    }
}

TrainFinder::~TrainFinder() = default;
TrainFinder::TrainFinder(TrainFinder&&) noexcept = default;
TrainFinder& TrainFinder::operator=(TrainFinder&&) noexcept = default;

const SearchSpace& TrainFinder::space() const {
    return m_index->space;
}

std::vector<Train> TrainFinder::trains(const mpq_class& lead, const mpq_class& tolerance,
                                       std::size_t limit, const Admit& admit) const {
    return trainsWith(lead, tolerance, {}, limit, admit);
}

std::vector<Train> TrainFinder::trainsWith(const mpq_class& lead, const mpq_class& tolerance,
                                           std::span<const int> newGears, std::size_t limit,
                                           const Admit& admit) const {
    if (limit == 0)
        return {};
    // The first trains by error lie in the narrowest window that holds `limit` of them: try
    // narrow windows first, since a wide one may hold a hundred thousand trains.
    std::vector<mpq_class> margins;
    if (limit != kEveryTrain)
        for (const mpq_class& share : {mpq_class(0), mpq_class(1, 1000), mpq_class(1, 30)})
            margins.push_back(tolerance * share);
    margins.push_back(tolerance);
    for (std::size_t m = 0; m < margins.size(); ++m) {
        const Query query = queryOf(m_index->space, lead, margins[m], newGears);
        if (m + 1 < margins.size()) {
            std::size_t count = 0;
            m_index->forEachMatch(query, [&](const Match& match) {
                if (admit && !admit(mountedOf(match).gears))
                    return false;
                return ++count >= limit;
            });
            if (count < limit)
                continue;
        }
        std::vector<Train> found;
        m_index->forEachMatch(query, [&](const Match& match) {
            Mounted mounted = mountedOf(match);
            if (!admit || admit(mounted.gears))
                found.push_back(trainOf(match, std::move(mounted), query));
            return false;
        });
        const auto shown = std::min(limit, found.size());
        std::ranges::partial_sort(found, found.begin() + static_cast<std::ptrdiff_t>(shown),
                                  rankedBefore);
        found.resize(shown);
        return found;
    }
    return {};
}

bool TrainFinder::Index::anyTrain(const Query& query, const Admit& admit) const {
    return forEachMatch(
        query, [&](const Match& match) { return !admit || admit(mountedOf(match).gears); });
}

std::vector<int> TrainFinder::newGearsThatCut(const mpq_class& lead, const mpq_class& tolerance,
                                              NewGearRange range, const Admit& admit) const {
    std::vector<int> cutting;
    for (int teeth = range.lowest; teeth <= range.highest; ++teeth) {
        const int gears[] = {teeth};
        if (m_index->anyTrain(queryOf(m_index->space, lead, tolerance, gears), admit))
            cutting.push_back(teeth);
    }
    return cutting;
}

std::vector<std::pair<int, int>> TrainFinder::newPairsThatCut(const mpq_class& lead,
                                                              const mpq_class& tolerance,
                                                              NewGearRange range,
                                                              const Admit& admit) const {
    std::vector<std::pair<int, int>> cutting;
    for (int low = range.lowest; low <= range.highest; ++low)
        for (int high = low; high <= range.highest; ++high) {
            const int gears[] = {low, high};
            if (m_index->anyTrain(queryOf(m_index->space, lead, tolerance, gears), admit))
                cutting.emplace_back(low, high);
        }
    return cutting;
}

} // namespace train_search
