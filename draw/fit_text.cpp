#include "draw/fit_text.h"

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
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string fitsText(const lathe::Fit& fit, const std::string& unit, int decimals,
                     output::Language language) {
    return phrases::text(language, Phrase::FitsLine,
                         {fixed(fit.c2, decimals) + " " + unit, fixed(fit.banjoAngle, 1) + "\u00B0",
                          fixed(fit.studDistance, decimals) + " " + unit});
}

std::string misfitText(const lathe::Geometry& geometry, const lathe::Fit& fit,
                       const calc::ListedTrain& gears, int decimals, output::Language language) {
    const auto length = [decimals](double value) { return fixed(value, decimals); };
    const double m = geometry.module;
    std::string text = phrases::text(language, Phrase::DoesNotFit);
    for (const lathe::Misfit misfit : fit.misfits) {
        switch (misfit) {
        case lathe::Misfit::TooShort:
            text += phrases::text(language, Phrase::MisfitTooShort,
                                  {length(fit.c1 + fit.c2), length(geometry.studDistance.low)});
            break;
        case lathe::Misfit::TooLong:
            text += phrases::text(
                language, Phrase::MisfitTooLong,
                {length(std::abs(fit.c1 - fit.c2)), length(geometry.studDistance.high)});
            break;
        case lathe::Misfit::Slot:
            text += phrases::text(
                language, Phrase::MisfitSlot,
                {length(fit.c2), length(geometry.slot->low), length(geometry.slot->high)});
            break;
        case lathe::Misfit::StudClash:
            text += phrases::text(language, Phrase::MisfitStudClash,
                                  {length(lathe::tipRadius(m, gears.driverGear)),
                                   length(geometry.studClearance), length(fit.c1)});
            break;
        case lathe::Misfit::LeadScrewClash:
            text += phrases::text(language, Phrase::MisfitLeadScrewClash,
                                  {length(lathe::tipRadius(m, gears.drivenGear)),
                                   length(geometry.leadScrewClearance), length(fit.c2)});
            break;
        }
    }
    return text;
}

} // namespace draw
