#include "calc/search_pass.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/number_text.h"
#include "calc/ratio_band.h"
#include "calc/train.h"

namespace calc {
namespace {

constexpr std::size_t kTrainWidth = 22;
constexpr std::size_t kPitchWidth = 10;
constexpr std::size_t kSettingWidth = 5;
// Columns, separators, the longest number FormatNumber writes (" 1.23456789012345E-308") and CR LF.
constexpr std::size_t kLongestLine = kTrainWidth + kPitchWidth + 2 + kSettingWidth + 4 + 22 + 2;

// Appends `scratch` padded with blanks, or cut, to `width` code units.
void appendFixed(std::u16string& out, std::u16string& scratch, std::size_t width) {
    scratch.resize(width, u' ');
    out += scratch;
}

class LineWriter {
public:
    LineWriter(const GearList& gears, const PitchList& pitches) {
        for (std::size_t slot = 1; slot < gears.slot.size(); ++slot)
            appendNumber(m_gearText[slot], gears.slot[slot]);
        for (std::size_t j = 0; j < pitches.slot.size(); ++j) {
            appendNumber(m_settingText[j], pitches.slot[j]);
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
        appendNumber(m_scratch, RoundTo4(pitch));
        appendFixed(out, m_scratch, kPitchWidth);
        out += u"/ ";
        out += m_settingText[setting];
        out += u"/   ";
        appendNumber(out, RoundTo4(error));
        out += u"\r\n";
        return out;
    }

private:
    const std::u16string& gearText(int slot) const {
        return m_gearText[static_cast<std::size_t>(slot)];
    }

    std::array<std::u16string, kGearSlots> m_gearText;
    std::array<std::u16string, kPitchSlots> m_settingText;
    std::u16string m_scratch;
    std::u16string m_line;
};

} // namespace

PassResult SearchPass(const PassInputs& inputs, const GearList& gears, const PitchList& pitches,
                      PassScope scope, Report& report,
                      const std::function<void(const ListedTrain&)>& listed) {
    return SearchPasses().pass(inputs, gears, pitches, scope, report, listed);
}

PassResult SearchPasses::pass(const PassInputs& inputs, const GearList& gears,
                              const PitchList& pitches, PassScope scope, Report& report,
                              const std::function<void(const ListedTrain&)>& listed) {
    PassResult result;
    if (gears.lastGear < 2 || pitches.lastPitch < 0 || inputs.spindleCount == 0)
        return result; // no train, no setting or no spindle-side gear

    auto gear = [&gears](int slot) { return gears.slot[static_cast<std::size_t>(slot)]; };
    const double L = inputs.leadScrew;
    const double F0 = inputs.existingSpindle;
    const double T = inputs.pitch;
    const double tol = inputs.tolerance;
    m_band.prepare(gears, scope, inputs);

    // Calls fit(i, j, train, A, A - T) for every fitting train, in walk order.
    auto forEachFit = [&](auto&& fit) {
        auto evaluate = [&](std::size_t i, std::size_t j, double S, double P, const Train& train) {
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
                for (const Train& train : m_band.candidates(S, P))
                    evaluate(i, j, S, P, train);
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
            numbers.unroundedPitch = A;
            numbers.error = RoundTo4(error);
            listed(numbers);
        }
        result.enteredGearsFit = result.enteredGearsFit || !train.uses(scope.trialSlot);
    });
    result.matchCount = static_cast<int>(fits);
    return result;
}

} // namespace calc
