#include "calc/search_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "calc/ratio_band.h"
#include "calc/train.h"

namespace calc {
namespace {

constexpr std::size_t kTrainWidth = 22;
constexpr std::size_t kPitchWidth = 10;
constexpr std::size_t kSettingWidth = 5;
// Columns, separators, the longest number FormatNumber writes and CR LF.
constexpr std::size_t kLongestLine =
    kTrainWidth + kPitchWidth + 2 + kSettingWidth + 4 + kLongestNumber + 2;

// A piece of a line of at most kPieceRoom code units, kept in a block of that size: copying the
// whole block takes a few vector moves where copying just the piece would take a call, and a
// report line is made of eight pieces or so.
constexpr std::size_t kPieceRoom = 24;
static_assert(kPieceRoom >= kLongestNumber && kPieceRoom >= kTrainWidth);

struct Piece {
    std::array<char16_t, kPieceRoom> text{};
    std::size_t length = 0;
};

// Writes `piece` at `out`, its whole block (there must be room for it), and returns its end.
char16_t* put(char16_t* out, const Piece& piece) {
    std::copy_n(piece.text.begin(), kPieceRoom, out);
    return out + piece.length;
}

template <std::size_t N> char16_t* put(char16_t* out, const char16_t (&text)[N]) {
    std::copy_n(text, N - 1, out);
    return out + N - 1;
}

// Cuts or pads with blanks what was written from `start` to `end` to `Width` code units (there
// must be room for Width more after `end`).
template <std::size_t Width> char16_t* fixWidth(char16_t* start, char16_t* end) {
    if (static_cast<std::size_t>(end - start) < Width)
        std::fill_n(end, Width, u' ');
    return start + Width;
}

Piece numberPiece(double value) {
    Piece piece;
    piece.length =
        static_cast<std::size_t>(writeNumber(value, piece.text.data()) - piece.text.data());
    return piece;
}

class LineWriter {
public:
    LineWriter(const PassInputs& inputs, const GearList& gears, const PitchList& pitches) {
        // The piece is cut to its width anyway; a box may hold a megabyte of text.
        for (std::size_t i = 0; i < inputs.spindleText.size(); ++i) {
            const std::u16string_view text = inputs.spindleText[i];
            m_spindleText[i].length = std::min(text.size(), kTrainWidth);
            std::copy_n(text.begin(), m_spindleText[i].length, m_spindleText[i].text.begin());
        }
        for (std::size_t slot = 1; slot < gears.slot.size(); ++slot)
            m_gearText[slot] = numberPiece(gears.slot[slot]);
        for (std::size_t j = 0; j < pitches.slot.size(); ++j) {
            m_settingText[j] = numberPiece(pitches.slot[j]);
            char16_t* const start = m_settingText[j].text.data();
            fixWidth<kSettingWidth>(start, start + m_settingText[j].length);
            m_settingText[j].length = kSettingWidth;
        }
    }

    // The report line of a fitting train, with its CR LF; valid until the next call.
    std::u16string_view line(std::size_t spindle, const Train& train, std::size_t setting,
                             double pitch, double error) {
        char16_t* const start = m_line.data();
        char16_t* out = put(start, m_spindleText[spindle]);
        *out++ = u'/';
        out = put(out, gearText(train.m));
        out = put(out, u" x");
        out = put(out, gearText(train.k));
        out = put(out, u"/ ");
        out = put(out, gearText(train.q));
        out = fixWidth<kTrainWidth>(start, out);
        char16_t* const pitchStart = out;
        out = fixWidth<kPitchWidth>(pitchStart, writeRoundedTo4(pitch, pitchStart));
        out = put(out, u"/ ");
        out = put(out, m_settingText[setting]);
        out = put(out, u"/   ");
        out = writeRoundedTo4(error, out);
        out = put(out, u"\r\n");
        return {start, static_cast<std::size_t>(out - start)};
    }

private:
    const Piece& gearText(int slot) const { return m_gearText[static_cast<std::size_t>(slot)]; }

    std::array<Piece, kText5Count> m_spindleText;
    std::array<Piece, kGearSlots> m_gearText;
    std::array<Piece, kPitchSlots> m_settingText;
    // The train piece before it is cut: the spindle-side text and three numbers, with room for
    // the last block copied.
    std::array<char16_t, 2 * kTrainWidth + 5 * kPieceRoom> m_line{};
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

    // A report held whole grows once, to its final size, when the fits are counted first: a pass
    // can write 150,000 lines, and copying and touching fresh memory is what costs then. A report
    // passed on holds a piece at most.
    if (!report.passesOn()) {
        std::size_t counted = 0;
        forEachFit(
            [&counted](std::size_t, std::size_t, const Train&, double, double) { ++counted; });
        if (counted == 0)
            return result;
        report.reserve(counted * kLongestLine);
    }
    std::optional<LineWriter> writer; // only for a pass that lists a train
    const bool writesLines = !report.dropped();
    std::size_t fits = 0;
    forEachFit([&](std::size_t i, std::size_t j, const Train& train, double A, double error) {
        if (writesLines) {
            if (!writer)
                writer.emplace(inputs, gears, pitches);
            report.append(writer->line(i, train, j, A, error));
        }
        ++fits;
        if (listed) {
            ListedTrain numbers;
            numbers.spindleText = inputs.spindleText[i];
            numbers.spindle = inputs.spindle[i];
            numbers.drivenGear = gear(train.m);
            numbers.driverGear = gear(train.k);
            numbers.leadScrewGear = gear(train.q);
            numbers.fixed = inputs.fixed;
            numbers.idler = train.k == train.m;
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
