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

// Every pair of trial gears, a first and a second no smaller, sorted by a key of the two; made
// once, as every chart's every run searches the same pairs. A counting sort into buckets of the
// key leaves only neighbours out of order, which an insertion sort then swaps: far cheaper than
// a comparison sort of the many pairs. The buckets then find a key's place at once.
class SortedPairs {
public:
    template <typename Key>
    SortedPairs(Key key, double bucketsPerUnit) : m_perUnit(bucketsPerUnit) {
        std::vector<KeyedPair> unsorted;
        for (int first = kFirst; first <= kLast; ++first)
            for (int second = first; second <= kLast; ++second)
                unsorted.push_back({key(static_cast<double>(first), static_cast<double>(second)),
                                    static_cast<std::uint8_t>(first),
                                    static_cast<std::uint8_t>(second)});
        const auto [lowest, highest] = std::ranges::minmax(unsorted, {}, &KeyedPair::key);
        m_lowest = lowest.key;
        m_starts.resize(bucketOf(highest.key) + 2);
        for (const KeyedPair& pair : unsorted)
            ++m_starts[bucketOf(pair.key) + 1];
        for (std::size_t i = 1; i < m_starts.size(); ++i)
            m_starts[i] += m_starts[i - 1];
        std::vector<std::size_t> next = m_starts;
        m_pairs.resize(unsorted.size());
        for (const KeyedPair& pair : unsorted)
            m_pairs[next[bucketOf(pair.key)]++] = pair;
        // Keys only move within their bucket, so the buckets' starts hold.
        for (std::size_t i = 1; i < m_pairs.size(); ++i)
            for (std::size_t j = i; j > 0 && m_pairs[j].key < m_pairs[j - 1].key; --j)
                std::swap(m_pairs[j], m_pairs[j - 1]);
    }

    // Calls `found(first, second)` for each pair whose key lies from `from` to `to`.
    template <typename Found> void forEach(double from, double to, Found found) const {
        if (!(to >= m_lowest) || !(from <= m_pairs.back().key))
            return;
        std::size_t i = from <= m_lowest ? 0 : m_starts[bucketOf(from)];
        for (; i < m_pairs.size() && m_pairs[i].key <= to; ++i)
            if (m_pairs[i].key >= from)
                found(m_pairs[i].first, m_pairs[i].second);
    }

private:
    struct KeyedPair {
        double key;
        std::uint8_t first;
        std::uint8_t second;
    };

    std::size_t bucketOf(double key) const {
        return static_cast<std::size_t>((key - m_lowest) * m_perUnit);
    }

    std::vector<KeyedPair> m_pairs;
    std::vector<std::size_t> m_starts; // where each bucket starts in m_pairs
    double m_lowest = 0;
    double m_perUnit;
};

const SortedPairs& pairsByQuotient() {
    static const SortedPairs pairs([](double first, double second) { return second / first; },
                                   1024);
    return pairs;
}

const SortedPairs& pairsByProduct() {
    static const SortedPairs pairs([](double first, double second) { return first * second; }, 1);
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
    // r = a / b^2: b = sqrt(a / r) is at least a while a <= 1 / r.
    firstGears(kFirst, 1 / low, [&](double a, Seconds& seconds) {
        mark(seconds, std::sqrt(a / high), std::sqrt(a / low));
    });
    // r = b / a^2: b = r a^2 is at most the last trial gear while a <= sqrt(last / r).
    firstGears(kFirst, std::sqrt(kLast / low),
               [&](double a, Seconds& seconds) { mark(seconds, low * a * a, high * a * a); });
}

// The pairs whose key lies from `from` to `to`. A band's interval is narrow and holds few pairs,
// so the pairs sorted by b / a or by a * b find them without a walk over every first gear.
void markPairs(std::vector<Seconds>& marked, const SortedPairs& pairs, double from, double to) {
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
