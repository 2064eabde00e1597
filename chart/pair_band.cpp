#include "chart/pair_band.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace chart {
namespace {

// Far beyond the few units in the last place that a pass's rounding can move a ratio.
constexpr double kSlack = 1e-9;

constexpr int kFirst = calc::kFirstTrialTeeth;
constexpr int kLast = calc::kLastTrialTeeth;

// The second gears marked for a first gear, a bit per tooth count: set and listed in words.
class Seconds {
public:
    void set(std::size_t teeth) { m_words[teeth / 64] |= std::uint64_t{1} << (teeth % 64); }
    void setAll() { m_words.fill(~std::uint64_t{0}); }
    Seconds& operator|=(const Seconds& other) {
        for (std::size_t i = 0; i < m_words.size(); ++i)
            m_words[i] |= other.m_words[i];
        return *this;
    }
    // The marked trial gears from `from` on, ascending.
    std::vector<std::uint8_t> list(int from) const {
        std::vector<std::uint8_t> teeth;
        for (std::size_t i = 0; i < m_words.size(); ++i)
            for (std::uint64_t word = m_words[i]; word != 0; word &= word - 1) {
                const auto marked = static_cast<int>(i * 64) + std::countr_zero(word);
                if (marked >= from && marked <= kLast)
                    teeth.push_back(static_cast<std::uint8_t>(marked));
            }
        return teeth;
    }

private:
    std::array<std::uint64_t, (kLast + 64) / 64> m_words{};
};

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

// A first trial gear and a second no smaller.
struct Pair {
    std::uint8_t first;
    std::uint8_t second;
};

// Every pair of trial gears, a first and a second no smaller, sorted by a key of the two; made
// once, as every chart's every run searches the same pairs. A counting sort into buckets of the
// key leaves only neighbours out of order, which an insertion sort then swaps: far cheaper than
// a comparison sort of the many pairs. The buckets then find a key's place at once. The keys are
// worked out again where they are needed rather than kept: a page of memory first touched costs
// more than many divisions.
template <typename Key> class SortedPairs {
public:
    explicit SortedPairs(double bucketsPerUnit) : m_perUnit(bucketsPerUnit) {
        // Both keys are monotonic in each gear: the extremes lie at the corners.
        const double corners[] = {keyOf({kFirst, kFirst}), keyOf({kFirst, kLast}),
                                  keyOf({kLast, kLast})};
        m_lowest = std::ranges::min(corners);
        m_highest = std::ranges::max(corners);
        m_starts.resize(bucketOf(m_highest) + 2);
        forEachPair([this](Pair pair) { ++m_starts[bucketOf(keyOf(pair)) + 1]; });
        for (std::size_t i = 1; i < m_starts.size(); ++i)
            m_starts[i] += m_starts[i - 1];
        std::vector<std::uint16_t> next = m_starts;
        m_pairs.resize(m_starts.back());
        forEachPair([&](Pair pair) { m_pairs[next[bucketOf(keyOf(pair))]++] = pair; });
        // Keys only move within their bucket, so the buckets' starts hold.
        for (std::size_t i = 1; i < m_pairs.size(); ++i)
            for (std::size_t j = i; j > 0 && Key::less(m_pairs[j], m_pairs[j - 1]); --j)
                std::swap(m_pairs[j], m_pairs[j - 1]);
    }

    // Calls `found(first, second)` for each pair whose key lies from `from` to `to`.
    template <typename Found> void forEach(double from, double to, Found found) const {
        if (!(to >= m_lowest) || !(from <= m_highest))
            return;
        std::size_t i = from <= m_lowest ? 0 : m_starts[bucketOf(from)];
        for (; i < m_pairs.size(); ++i) {
            const double key = keyOf(m_pairs[i]);
            if (key > to)
                break;
            if (key >= from)
                found(m_pairs[i].first, m_pairs[i].second);
        }
    }

private:
    template <typename Visit> static void forEachPair(Visit visit) {
        for (int first = kFirst; first <= kLast; ++first)
            for (int second = first; second <= kLast; ++second)
                visit(Pair{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)});
    }

    static double keyOf(Pair pair) { return Key::of(pair.first, pair.second); }

    std::size_t bucketOf(double key) const {
        return static_cast<std::size_t>((key - m_lowest) * m_perUnit);
    }

    double m_perUnit;
    double m_lowest = 0;
    double m_highest = 0;
    std::vector<Pair> m_pairs;
    std::vector<std::uint16_t> m_starts; // where each bucket starts in m_pairs
};

// A pair's keys, and their order worked out exactly in whole numbers.
struct Quotient {
    static double of(double first, double second) { return second / first; }
    static bool less(Pair x, Pair y) { return x.second * y.first < y.second * x.first; }
};

struct Product {
    static double of(double first, double second) { return first * second; }
    static bool less(Pair x, Pair y) { return x.first * x.second < y.first * y.second; }
};

const SortedPairs<Quotient>& pairsByQuotient() {
    static const SortedPairs<Quotient> pairs(1024);
    return pairs;
}

const SortedPairs<Product>& pairsByProduct() {
    static const SortedPairs<Product> pairs(0.25);
    return pairs;
}

std::size_t index(int teeth) {
    return static_cast<std::size_t>(teeth);
}

// The teeth from `low` to `high`, within the trial gears.
void mark(Seconds& seconds, double low, double high) {
    if (!(high >= kFirst) || !(low <= kLast))
        return;
    // Clamped as doubles first: an empty band's bound may be infinite.
    const int first = static_cast<int>(std::max<double>(kFirst, std::ceil(low)));
    const int last = static_cast<int>(std::min<double>(kLast, std::floor(high)));
    for (int teeth = first; teeth <= last; ++teeth)
        seconds.set(index(teeth));
}

// The shapes without an entered gear, for the first gears whose seconds they can reach: the
// second gear is no smaller than the first and a trial gear.
void markShapes(std::vector<Seconds>& marked, Seconds& idler, double low, double high) {
    mark(idler, 1 / high, 1 / low); // r = 1 / b, a as an idler: the same for every first gear
    const auto firstGears = [&marked](double from, double to, auto markFor) {
        const double first = std::max<double>(kFirst, std::ceil(from));
        const double last = std::min<double>(kLast, std::floor(to));
        for (double a = first; a <= last; ++a)
            markFor(a, marked[index(static_cast<int>(a) - kFirst)]);
    };
    // b / (a b): the second gear cancels out.
    firstGears(1 / high, 1 / low, [](double, Seconds& seconds) { seconds.setAll(); });
    // r = a / b^2: b = sqrt(a / r) is at least a while a <= 1 / r. The roots of the first gears
    // are worked out once, as this runs for every band of every run.
    static const std::array<double, kLast + 1> roots = [] {
        std::array<double, kLast + 1> root{};
        for (std::size_t teeth = 0; teeth < root.size(); ++teeth)
            root[teeth] = std::sqrt(static_cast<double>(teeth));
        return root;
    }();
    const double fromRoot = std::sqrt(1 / high);
    const double toRoot = std::sqrt(1 / low);
    firstGears(kFirst, 1 / low, [&](double a, Seconds& seconds) {
        const double root = roots[static_cast<std::size_t>(a)];
        mark(seconds, root * fromRoot, root * toRoot);
    });
    // r = b / a^2: b = r a^2 is at most the last trial gear while a <= sqrt(last / r).
    firstGears(kFirst, std::sqrt(kLast / low),
               [&](double a, Seconds& seconds) { mark(seconds, low * a * a, high * a * a); });
}

// The pairs whose key lies from `from` to `to`. A band's interval is narrow and holds few pairs,
// so the pairs sorted by b / a or by a * b find them without a walk over every first gear.
template <typename Key>
void markPairs(std::vector<Seconds>& marked, const SortedPairs<Key>& pairs, double from,
               double to) {
    pairs.forEach(from, to, [&marked](int first, int second) {
        marked[index(first - kFirst)].set(index(second));
    });
}

} // namespace

PairBand::PairBand(const calc::PassInputs& inputs, const calc::GearList& entered,
                   const calc::PitchList& pitches) {
    bool prunes = positiveFinite(inputs.leadScrew) && positiveFinite(inputs.existingSpindle) &&
                  std::isfinite(inputs.pitch) && std::isfinite(inputs.tolerance);
    std::vector<double> gears; // g may be the lathe's own gear of fixed mode
    for (int slot = 1; slot <= entered.lastGear; ++slot) {
        const double gear = entered.slot[index(slot)];
        prunes = prunes && positiveFinite(gear);
        gears.push_back(gear);
    }
    std::ranges::sort(gears);
    gears.erase(std::unique(gears.begin(), gears.end()), gears.end());
    std::vector<std::pair<double, double>> bands; // one per spindle gear and setting
    for (int i = 0; i < inputs.spindleCount; ++i)
        for (int j = 0; j <= pitches.lastPitch; ++j) {
            const double S = inputs.spindle[index(i)];
            const double P = pitches.slot[index(j)];
            const double scale = S * P * inputs.leadScrew / inputs.existingSpindle;
            prunes = prunes && positiveFinite(scale);
            const double low = (inputs.pitch - std::fabs(inputs.tolerance)) / scale;
            const double high = (inputs.pitch + std::fabs(inputs.tolerance)) / scale;
            bands.emplace_back(std::max(low, 0.0) * (1 - kSlack), high * (1 + kSlack));
        }
    std::ranges::sort(bands);
    bands.erase(std::unique(bands.begin(), bands.end()), bands.end());

    std::vector<Seconds> marked(index(kLast - kFirst + 1));
    Seconds idler;
    if (!prunes)
        idler.setAll();
    else
        for (const auto& [low, high] : bands) {
            markShapes(marked, idler, low, high);
            // r = a / (g b), b / (g a), g / (a b), the shapes with an entered gear.
            for (const double g : gears) {
                markPairs(marked, pairsByQuotient(), 1 / (g * high), 1 / (g * low));
                markPairs(marked, pairsByQuotient(), g * low, g * high);
                markPairs(marked, pairsByProduct(), g / high, g / low);
            }
        }
    for (int first = kFirst; first <= kLast; ++first)
        m_seconds.push_back((marked[index(first - kFirst)] |= idler).list(first));
}

const std::vector<std::uint8_t>& PairBand::secondsFor(int first) const {
    return m_seconds[index(first - kFirst)];
}

} // namespace chart
