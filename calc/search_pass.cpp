#include "calc/search_pass.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "calc/number_text.h"

namespace calc {
namespace {

constexpr std::size_t kTrainWidth = 22;
constexpr std::size_t kPitchWidth = 10;
constexpr std::size_t kSettingWidth = 5;
// Columns, separators, the longest number FormatNumber writes (" 1.23456789012345E-308") and CR LF.
constexpr std::size_t kLongestLine = kTrainWidth + kPitchWidth + 2 + kSettingWidth + 4 + 22 + 2;

// A train as the walk meets it: S drives G[m], G[k] rides with G[m] and drives G[q]
// (q is 1, the existing lead-screw-side gear, in fixed mode).
struct Train {
    int k;
    int m;
    int q;
    bool uses(int slot) const { return k == slot || m == slot || q == slot; }
};

// The trains of one spindle-side gear and setting, in walk order; with `onlySlot` >= 0 only
// those that use the gear in that slot.
std::vector<Train> walkTrains(int last, bool fixed, int onlySlot) {
    std::vector<Train> trains;
    for (int k = 2; k <= last; ++k)
        for (int m = last; m >= 2; --m) {
            if (fixed) {
                if (onlySlot < 0 || k == onlySlot || m == onlySlot)
                    trains.push_back({k, m, 1});
            } else if (onlySlot < 0 || k == onlySlot || m == onlySlot) {
                for (int q = last; q >= m; --q)
                    trains.push_back({k, m, q});
            } else if (onlySlot >= m && onlySlot <= last) {
                trains.push_back({k, m, onlySlot}); // the only q of this k and m with the slot
            }
        }
    return trains;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Values in this range keep every intermediate of a train far from overflow and subnormals, so
// the rounding error of a computed pitch is a few units in the last place.
bool wellScaled(double value) {
    return value >= 1e-30 && value <= 1e30;
}

// Appends `text` padded with blanks, or cut, to `width` code units.
void appendFixed(std::u16string& out, std::u16string& scratch, std::size_t width) {
    scratch.resize(width, u' ');
    out += scratch;
}

class LineWriter {
public:
    LineWriter(const GearList& gears, const PitchList& pitches) {
        for (std::size_t slot = 1; slot < gears.slot.size(); ++slot)
            AppendNumber(m_gearText[slot], gears.slot[slot]);
        for (std::size_t j = 0; j < pitches.slot.size(); ++j) {
            AppendNumber(m_settingText[j], pitches.slot[j]);
            m_settingText[j].resize(kSettingWidth, u' ');
        }
    }

    // The report line of a fitting train, with its CR LF.
    const std::u16string& line(const std::u16string& spindleText, const Train& train,
                               std::size_t setting, double pitch, double error) {
        std::u16string& out = m_line;
        out.clear();
        // The piece is cut to its width anyway; a box may hold a megabyte of text.
        m_scratch.assign(spindleText, 0, kTrainWidth);
        m_scratch += u'/';
        m_scratch += gearText(train.m);
        m_scratch += u" x";
        m_scratch += gearText(train.k);
        m_scratch += u"/ ";
        m_scratch += gearText(train.q);
        appendFixed(out, m_scratch, kTrainWidth);
        m_scratch.clear();
        AppendNumber(m_scratch, RoundTo4(pitch));
        appendFixed(out, m_scratch, kPitchWidth);
        out += u"/ ";
        out += m_settingText[setting];
        out += u"/   ";
        AppendNumber(out, RoundTo4(error));
        out += u"\r\n";
        return out;
    }

private:
    const std::u16string& gearText(int slot) const {
        return m_gearText[static_cast<std::size_t>(slot)];
    }

    std::array<std::u16string, 27> m_gearText;
    std::array<std::u16string, 9> m_settingText;
    std::u16string m_scratch;
    std::u16string m_line;
};

} // namespace

bool PassInputs::sameNumbers(const PassInputs& other) const {
    if (spindleCount != other.spindleCount || fixed != other.fixed)
        return false;
    for (int i = 0; i < spindleCount; ++i)
        if (!sameBits(spindle[static_cast<std::size_t>(i)],
                      other.spindle[static_cast<std::size_t>(i)]))
            return false;
    return sameBits(leadScrew, other.leadScrew) &&
           sameBits(existingSpindle, other.existingSpindle) && sameBits(pitch, other.pitch) &&
           sameBits(tolerance, other.tolerance);
}

PassInputs ReadPassInputs(const Form& form) {
    PassInputs inputs;
    for (int i = 0; i < kText5Count; ++i) {
        std::u16string text = form.text(Text5(i));
        if (text.empty())
            break; // later boxes are not looked at
        auto slot = static_cast<std::size_t>(i);
        inputs.spindle[slot] = ParseNumber(text);
        inputs.spindleText[slot] = std::move(text);
        inputs.spindleCount = i + 1;
    }
    inputs.leadScrew = ParseNumber(form.text(Text1(1)));
    inputs.existingSpindle = ParseNumber(form.text(Text1(0)));
    inputs.pitch = ParseNumber(form.text(Text3));
    inputs.tolerance = ParseNumber(form.text(Text4));
    inputs.fixed = form.isChecked();
    return inputs;
}

PassResult SearchPass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                      int trialSlot, bool onlyTrialTrains, Report& report,
                      const std::function<void(const ListedTrain&)>& listed) {
    PassResult result;
    const std::vector<Train> trains =
        walkTrains(gears.lastGear, inputs.fixed, onlyTrialTrains ? trialSlot : -1);
    if (trains.empty() || pitches.lastPitch < 0 || inputs.spindleCount == 0)
        return result;

    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    const double L = inputs.leadScrew;
    const double F0 = inputs.existingSpindle;
    const double T = inputs.pitch;
    const double tol = inputs.tolerance;

    // A train's pitch is S * P * L / F0 times its ratio G[k] / (G[m] * G[q]), up to rounding.
    // Where every value is well scaled, only the trains whose ratio lies in the band that the
    // tolerance allows (widened far beyond any rounding) can fit; the others need no exact
    // evaluation, and a band beside all ratios rules out the whole setting at once.
    bool prefilter = wellScaled(L) && wellScaled(F0) && std::isfinite(T) && std::isfinite(tol);
    std::vector<double> ratio(trains.size());
    for (std::size_t t = 0; t < trains.size(); ++t) {
        const Train& train = trains[t];
        prefilter = prefilter && wellScaled(gear(train.k)) && wellScaled(gear(train.m)) &&
                    wellScaled(gear(train.q));
        ratio[t] = gear(train.k) / (gear(train.m) * gear(train.q));
    }
    const auto bounds = std::minmax_element(ratio.begin(), ratio.end());
    const double lowest = *bounds.first;
    const double highest = *bounds.second;
    const double margin = 1e-12 * (std::fabs(T) + std::fabs(tol));
    std::vector<std::uint32_t> candidates;
    candidates.reserve(trains.size());

    // Collects the trains of spindle-side gear S and setting P that may fit, in walk order.
    auto findCandidates = [&](double S, double P) {
        candidates.clear();
        if (prefilter && wellScaled(S) && wellScaled(P)) {
            const double scale = S * P * L / F0;
            double low = (T - tol - margin) / scale;
            double high = (T + tol + margin) / scale;
            low -= std::fabs(low) * 1e-12;
            high += std::fabs(high) * 1e-12;
            if (high < lowest || low > highest)
                return;
            if (low > lowest || high < highest) {
                for (std::size_t t = 0; t < trains.size(); ++t)
                    if (ratio[t] >= low && ratio[t] <= high)
                        candidates.push_back(static_cast<std::uint32_t>(t));
                return;
            }
        }
        // No band (or a band that only a NaN escapes, when the tolerance is huge): every train.
        for (std::size_t t = 0; t < trains.size(); ++t)
            candidates.push_back(static_cast<std::uint32_t>(t));
    };

    // Calls fit(i, j, train, A, A - T) for every fitting train, in walk order.
    auto forEachFit = [&](auto&& fit) {
        auto evaluate = [&](std::size_t i, std::size_t j, double S, double P, std::size_t t) {
            const Train& train = trains[t];
            double A = S * P;
            A = A * gear(train.k);
            A = A * L;
            A = A / gear(train.m);
            A = A / gear(train.q);
            A = A / F0;
            const double error = A - T;
            if (std::fabs(error) <= tol)
                fit(i, j, train, A, error);
        };
        for (std::size_t i = 0; i < static_cast<std::size_t>(inputs.spindleCount); ++i) {
            const double S = inputs.spindle[i];
            for (std::size_t j = 0; j <= static_cast<std::size_t>(pitches.lastPitch); ++j) {
                const double P = pitches.slot[j];
                findCandidates(S, P);
                for (std::uint32_t t : candidates)
                    evaluate(i, j, S, P, t);
            }
        }
    };

    // Counting first lets the report grow once, to its final size, instead of by doubling: a
    // pass can write 150,000 lines, and copying and touching fresh memory is what costs then.
    std::size_t fits = 0;
    forEachFit([&fits](std::size_t, std::size_t, const Train&, double, double) { ++fits; });
    if (fits == 0)
        return result;
    report.reserve(fits * kLongestLine);
    LineWriter writer(gears, pitches);
    forEachFit([&](std::size_t i, std::size_t j, const Train& train, double A, double error) {
        report.append(writer.line(inputs.spindleText[i], train, j, A, error));
        if (listed) {
            ListedTrain numbers;
            numbers.spindleText = inputs.spindleText[i];
            numbers.spindle = inputs.spindle[i];
            numbers.drivenGear = gear(train.m);
            numbers.driverGear = gear(train.k);
            numbers.leadScrewGear = gear(train.q);
            numbers.fixed = inputs.fixed;
            numbers.setting = pitches.slot[j];
            numbers.pitch = RoundTo4(A);
            numbers.error = RoundTo4(error);
            listed(numbers);
        }
        result.enteredGearsFit = result.enteredGearsFit || !train.uses(trialSlot);
    });
    result.matchCount = static_cast<int>(fits);
    return result;
}

} // namespace calc
