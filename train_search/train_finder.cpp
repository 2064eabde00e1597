#include "train_search/train_finder.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "train_search/half_trains.h"
#include "train_search/matches.h"
#include "train_search/new_gear_search.h"
#include "train_search/ratio_window.h"

namespace train_search {
namespace {

using Visit = std::function<bool(const Match&)>; // true: stop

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

// More than the shapes of any banjo.
constexpr std::size_t kShapeCount = 8;

struct TrainFinder::Index {
    SearchSpace space;
    GearSource stock;
    std::span<const ShapeHalves> shapes;
    std::vector<HalfList> fronts; // of the gears on hand, by shape
    std::vector<HalfList> backs;
    std::optional<NewGearSearch> newGears; // over `space`, which the heap keeps in place

    // Calls `visit` for every match of `query` in shapes `firstShape` up to `endShape` until it
    // returns true; true when it did.
    bool forEachMatch(const Query& query, const Visit& visit, std::size_t firstShape = 0,
                      std::size_t endShape = kShapeCount) const;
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
                if (!window.holds(f.num * b.num, f.den * b.den) || !mountable(match, query))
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
    index.newGears.emplace(index.space);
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
    const bool gearsExist =
        std::ranges::all_of(newGears, [](int teeth) { return teeth >= 1 && teeth <= kMostTeeth; });
    if (limit == 0 || !gearsExist)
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

std::vector<int> TrainFinder::newGearsThatCut(const mpq_class& lead, const mpq_class& tolerance,
                                              NewGearRange range, const Admit& admit) const {
    return m_index->newGears->gears(lead, tolerance, range.lowest, range.highest, admit);
}

std::vector<std::pair<int, int>> TrainFinder::newPairsThatCut(const mpq_class& lead,
                                                              const mpq_class& tolerance,
                                                              NewGearRange range,
                                                              const Admit& admit) const {
    return m_index->newGears->pairs(lead, tolerance, range.lowest, range.highest, admit);
}

} // namespace train_search
