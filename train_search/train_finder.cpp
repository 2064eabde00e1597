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
    double scaleApprox;
    std::optional<RatioBound> low;
    RatioBound high;
    double lowApprox;
    double highApprox;
};

// Ratios as doubles are off by a few units in the last place; the window in doubles is this much
// wider, and the exact test decides.
constexpr double kSlack = 1e-9;

// One question: the gears with the new ones, the halves that take a new gear, and the windows
// of every setting for one tolerance.
struct Query {
    mpq_class lead;            // canonical
    std::vector<int> newGears; // ascending
    GearSource source;
    std::vector<HalfList> frontsTouching; // by shape; none without new gears
    std::vector<HalfList> backsTouching;
    std::vector<Window> windows;
};

// The windows of every setting of `space` for `tolerance`.
std::vector<Window> windowsOf(const SearchSpace& space, const mpq_class& lead,
                              const mpq_class& tolerance) {
    std::vector<Window> windows;
    mpq_class margin = tolerance;
    margin.canonicalize();
    const mpq_class lowest = lead - margin;
    const mpq_class highest = lead + margin;
    for (const Setting& setting : space.settings) {
        const mpq_class scale = setting.value * space.pairFactor;
        const RatioBound high(highest / scale);
        std::optional<RatioBound> low;
        if (lowest > 0)
            low.emplace(lowest / scale);
        const double lowApprox = low ? low->approximate() * (1 - kSlack) : 0;
        windows.push_back({&setting, scale, scale.get_d(), low, high, lowApprox,
                           high.approximate() * (1 + kSlack)});
    }
    return windows;
}

// Sets the new gears of `query`: its gears and the halves that take a new one.
void setNewGears(Query& query, const SearchSpace& space, std::span<const ShapeHalves> shapes,
                 std::span<const int> newGears) {
    query.newGears.assign(newGears.begin(), newGears.end());
    std::ranges::sort(query.newGears);
    query.source = sourceOf(space, newGears);
    query.frontsTouching.clear();
    query.backsTouching.clear();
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
    std::array<int, 6> counted{};
    std::size_t size = 0;
    for (int i = 0; i < sequence.size; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (query.source.counted(sequence.roles[slot]))
            counted[size++] = sequence.teeth[slot];
    }
    // Every tooth count of a half is on hand: only one taken more than once may be short.
    for (std::size_t i = 0; i < size; ++i) {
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

bool withinWindow(const Window& window, std::int64_t num, std::int64_t den) {
    return (!window.low || window.low->compare(num, den) >= 0) &&
           window.high.compare(num, den) <= 0;
}

// Calls `pair` for every front and back whose ratios may meet in `window`, until it returns
// true; `front` and `back` stay in their roles.
template <typename Pair>
bool meet(const HalfList& front, const HalfList& back, const Window& window, Pair&& pair) {
    const bool frontOuter = front.ratios.size() <= back.ratios.size();
    const HalfList& outer = frontOuter ? front : back;
    const std::vector<double>& inner = frontOuter ? back.ratios : front.ratios;
    const std::vector<HalfTrain>& innerHalves = frontOuter ? back.halves : front.halves;
    // The inner ratios for outer ratio x lie in [low / x, high / x], which falls as x grows: a
    // short outer list looks them up, a long one walks both lists at once.
    const bool lookUp = outer.ratios.size() * 32 < inner.size();
    std::size_t begin = inner.size();
    std::size_t end = inner.size();
    for (std::size_t o = 0; o < outer.ratios.size(); ++o) {
        const double low = window.lowApprox / outer.ratios[o];
        const double high = window.highApprox / outer.ratios[o];
        if (lookUp) {
            const auto first = std::ranges::lower_bound(inner, low);
            begin = static_cast<std::size_t>(first - inner.begin());
            end = static_cast<std::size_t>(std::upper_bound(first, inner.end(), high) -
                                           inner.begin());
        } else {
            while (end > 0 && inner[end - 1] > high)
                --end;
            while (begin > 0 && inner[begin - 1] >= low)
                --begin;
        }
        const HalfTrain& outerHalf = outer.halves[o];
        for (std::size_t i = begin; i < end; ++i)
            if (frontOuter ? pair(outerHalf, innerHalves[i]) : pair(innerHalves[i], outerHalf))
                return true;
    }
    return false;
}

} // namespace

namespace {

// Keeps of `matches` those whose error may be among the `limit` smallest: by their errors in
// doubles, which are off by a few units in the last place, so with a margin far wider than that.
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
    std::ranges::nth_element(errors, errors.begin() + static_cast<std::ptrdiff_t>(limit - 1));
    const double reach = errors[limit - 1] + std::fabs(lead) * 1e-12;
    std::erase_if(matches, [&](const Match& match) { return approximateError(match) > reach; });
}

} // namespace

// More than the shapes of any banjo.
constexpr std::size_t kShapeCount = 8;

struct TrainFinder::Index {
    SearchSpace space;
    GearSource stock;
    std::span<const ShapeHalves> shapes;
    std::vector<HalfList> fronts; // of the gears on hand, by shape
    std::vector<HalfList> backs;

    // Calls `visit` for every match of `query` in shapes `firstShape` up to `endShape` until it
    // returns true; true when it did.
    bool forEachMatch(const Query& query, const Visit& visit, std::size_t firstShape = 0,
                      std::size_t endShape = kShapeCount) const;
    // Whether `query` has a train that `admit` takes.
    bool anyTrain(const Query& query, const Admit& admit) const;
};

bool TrainFinder::Index::forEachMatch(const Query& query, const Visit& visit,
                                      std::size_t firstShape, std::size_t endShape) const {
    for (std::size_t s = firstShape; s < std::min(endShape, shapes.size()); ++s) {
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
        const HalfList& frontTouching = query.frontsTouching[s];
        const HalfList& backTouching = query.backsTouching[s];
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
    const Index& index = *m_index;
    if (limit == 0)
        return {};
    // The first trains by error lie in the narrowest window that holds `limit` of them: try
    // narrow windows first, since a wide one may hold a hundred thousand trains.
    std::vector<mpq_class> margins;
    if (limit != kEveryTrain)
        for (const mpq_class& share : {mpq_class(0), mpq_class(1, 30)})
            margins.push_back(tolerance * share);
    margins.push_back(tolerance);
    Query query = queryOf(index.space, index.shapes, lead, 0, newGears);
    std::vector<Match> matches;
    auto take = [&](const Match& match) {
        if (!admit || admit(mountedOf(match).gears))
            matches.push_back(match);
        return false;
    };
    for (std::size_t m = 0; m < margins.size(); ++m) {
        query.windows = windowsOf(index.space, query.lead, margins[m]);
        matches.clear();
        if (m == 0 && margins[m] == 0 && limit != kEveryTrain) {
            // Exact trains rank by their gears: the shapes of fewer gears first, and so the
            // shapes of more gears only while those have too few.
            for (std::size_t s = 0; s < index.shapes.size() && matches.size() < limit;) {
                const std::size_t end =
                    s + 1 < index.shapes.size() &&
                            gearRank(index.shapes[s + 1].shape) == gearRank(index.shapes[s].shape)
                        ? s + 2
                        : s + 1;
                index.forEachMatch(query, take, s, end);
                s = end;
            }
        } else {
            index.forEachMatch(query, take);
        }
        if (matches.size() < limit && m + 1 < margins.size())
            continue;
        keepNearest(matches, limit, query.lead.get_d());
        std::vector<Train> found;
        found.reserve(matches.size());
        for (const Match& match : matches)
            found.push_back(trainOf(match, mountedOf(match), query));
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
    const Index& index = *m_index;
    Query query = queryOf(index.space, index.shapes, lead, tolerance, {});
    std::vector<int> cutting;
    for (int teeth = range.lowest; teeth <= range.highest; ++teeth) {
        const int gears[] = {teeth};
        setNewGears(query, index.space, index.shapes, gears);
        if (index.anyTrain(query, admit))
            cutting.push_back(teeth);
    }
    return cutting;
}

std::vector<std::pair<int, int>> TrainFinder::newPairsThatCut(const mpq_class& lead,
                                                              const mpq_class& tolerance,
                                                              NewGearRange range,
                                                              const Admit& admit) const {
    const Index& index = *m_index;
    Query query = queryOf(index.space, index.shapes, lead, tolerance, {});
    std::vector<std::pair<int, int>> cutting;
    for (int low = range.lowest; low <= range.highest; ++low)
        for (int high = low; high <= range.highest; ++high) {
            const int gears[] = {low, high};
            setNewGears(query, index.space, index.shapes, gears);
            if (index.anyTrain(query, admit))
                cutting.emplace_back(low, high);
        }
    return cutting;
}

} // namespace train_search
