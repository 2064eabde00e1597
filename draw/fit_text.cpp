/*
 * Turns a gear train's fit results into the sentences that the drawing and the chart print.
 * Numbers are written with to_chars in fixed notation, so they read the same in every locale, and
 * each sentence comes from the phrase book in the chosen language with its values filled in.
 * fitsText says where to set the banjo. misfitText starts from the "does not fit" phrase and
 * appends one clause per failing check. For clash checks it hands off to interferenceText, which
 * looks up the matching entries in fit.interferences. The two-stud case is recognised wherever
 * fit.studs holds more than one position.
 */
#include "draw/fit_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "phrases/phrase_book.h"

namespace draw {

using phrases::Phrase;

std::string fixed(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    // If to_chars reports an error, for example because the digits would overrun the buffer, the
    // text is "?" rather than a partial number.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string armName(std::size_t index) {
    std::string name = "c";
    // The index is offset from the character '1', so index 1 gives "c2".
    name += static_cast<char>('1' + index);
    return name;
}

std::string gearName(lathe::GearPosition position, output::Language language) {
    if (position == lathe::GearPosition::Idler)
        return phrases::text(language, Phrase::Idler);
    return std::string(lathe::positionName(position));
}

std::string fitsText(const lathe::Fit& fit, const std::string& unit, int decimals,
                     output::Language language) {
    const auto length = [&](double value) { return fixed(value, decimals) + " " + unit; };
    const std::string angle = fixed(fit.banjoAngle, 1) + "\u00B0";
    // With one stud the arm into the slot is c2. With two studs it is c3, and the first stud's
    // distance from the coordinate origin is added.
    if (fit.studs.size() < 2)
        return phrases::text(language, Phrase::FitsLine,
                             {length(fit.c2), angle, length(fit.studDistance)});
    return phrases::text(language, Phrase::FitsLineTwoStuds,
                         {length(fit.c3), length(std::hypot(fit.studs[0].x, fit.studs[0].y)), angle,
                          length(fit.studDistance)});
}

namespace {

// The words of one clash, with its numbers.
std::string interferenceText(const lathe::Interference& clash, int decimals,
                             output::Language language) {
    const auto length = [decimals](double value) { return fixed(value, decimals); };
    const std::string gear = gearName(clash.gear, language);
    // Stud and lead-screw clashes share one phrase shape, and an intermediate-stud clash adds the
    // stud number. Any other misfit falls through to the general clash phrase, which also names
    // the second gear.
    switch (clash.misfit) {
    case lathe::Misfit::StudClash:
    case lathe::Misfit::LeadScrewClash:
        return phrases::text(
            language,
            clash.misfit == lathe::Misfit::StudClash ? Phrase::MisfitStudClash
                                                     : Phrase::MisfitLeadScrewClash,
            {gear, length(clash.tipRadius), length(clash.allowance), length(clash.distance)});
    case lathe::Misfit::IntermediateStudClash:
        return phrases::text(language, Phrase::MisfitIntermediateStudClash,
                             {gear, length(clash.tipRadius), length(clash.allowance),
                              length(clash.distance), std::to_string(clash.stud)});
    default:
        break;
    }
    return phrases::text(language, Phrase::MisfitClash,
                         {gear, gearName(clash.other, language), length(clash.tipRadius),
                          length(clash.allowance), length(clash.distance)});
}

} // namespace

std::string misfitText(const lathe::Geometry& geometry, const lathe::Fit& fit, int decimals,
                       output::Language language) {
    const auto length = [decimals](double value) { return fixed(value, decimals); };
    const bool twoStuds = fit.studs.size() > 1;
    std::string text = phrases::text(language, Phrase::DoesNotFit);
    // Clauses are appended in the order of fit.misfits, so the text follows the order of the
    // checks.
    for (const lathe::Misfit misfit : fit.misfits) {
        switch (misfit) {
        case lathe::Misfit::TooShort:
            text += phrases::text(language, Phrase::MisfitTooShort,
                                  {twoStuds ? "c1 + c2 + c3" : "c1 + c2",
                                   length(fit.c1 + fit.c2 + fit.c3),
                                   length(geometry.studDistance.low)});
            break;
        case lathe::Misfit::TooLong: {
            // The longest arm less the others; with one stud |c1 - c2|.
            const std::array<double, 3> arms{fit.c1, fit.c2, fit.c3};
            const std::size_t longest =
                static_cast<std::size_t>(std::max_element(arms.begin(), arms.end()) - arms.begin());
            std::string words = twoStuds ? armName(longest) : "|c1 \u2212 c2|";
            double left = twoStuds ? arms[longest] : std::abs(fit.c1 - fit.c2);
            for (std::size_t i = 0; twoStuds && i < arms.size(); ++i) {
                if (i != longest) {
                    words += " \u2212 " + armName(i);
                    left -= arms[i];
                }
            }
            text += phrases::text(language, Phrase::MisfitTooLong,
                                  {words, length(left), length(geometry.studDistance.high)});
            break;
        }
        case lathe::Misfit::Slot:
            // This clause dereferences geometry.slot, so it relies on the geometry having a slot
            // whenever a Slot misfit is reported.
            text += phrases::text(language, Phrase::MisfitSlot,
                                  {twoStuds ? "c3" : "c2", length(twoStuds ? fit.c3 : fit.c2),
                                   length(geometry.slot->low), length(geometry.slot->high)});
            break;
        case lathe::Misfit::SecondStudSlot:
            text += phrases::text(language, Phrase::MisfitSecondStudSlot,
                                  {length(std::hypot(fit.studs[0].x, fit.studs[0].y)),
                                   length(geometry.secondStudSlot->low),
                                   length(geometry.secondStudSlot->high)});
            break;
        default:
            // Every interference of this kind adds its own clause, so a check that clashed on
            // several gears lists each of them.
            for (const lathe::Interference& clash : fit.interferences) {
                if (clash.misfit == misfit)
                    text += interferenceText(clash, decimals, language);
            }
            break;
        }
    }
    return text;
}

} // namespace draw
