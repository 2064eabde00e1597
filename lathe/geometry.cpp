#include "lathe/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lathe {
namespace {

// The stud distance the arms c1 and c2 are set to: within the range, the middle of the part they
// span, else the end nearer to what they span.
double chooseStudDistance(const LengthRange& range, double c1, double c2) {
    const double shortest = std::max(range.low, std::abs(c1 - c2));
    const double longest = std::min(range.high, c1 + c2);
    if (shortest <= longest)
        return (shortest + longest) / 2;
    return c1 + c2 < range.low ? range.low : range.high;
}

// The angle at the lead screw between the stud at `d` and the intermediate stud at `c2`, with c1
// between the studs (law of cosines); clamped to a straight line when no triangle exists. The
// sides are scaled by a power of two near the longest first, so that squaring a huge length
// cannot overflow; such a scaling is exact and leaves the angle of ordinary lengths as it is.
double banjoAngleDegrees(double d, double c1, double c2) {
    const int exponent = std::ilogb(std::max({d, c1, c2}));
    d = std::ldexp(d, -exponent);
    c1 = std::ldexp(c1, -exponent);
    c2 = std::ldexp(c2, -exponent);
    const double cosine = (d * d + c2 * c2 - c1 * c1) / (2 * d * c2);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
}

} // namespace

TrainGears trainGears(const calc::ListedTrain& train) {
    return {train.spindle, train.drivenGear, train.driverGear, train.leadScrewGear};
}

std::string_view misfitName(Misfit misfit) {
    switch (misfit) {
    case Misfit::TooShort:
        return "too_short";
    case Misfit::TooLong:
        return "too_long";
    case Misfit::Slot:
        return "slot";
    case Misfit::StudClash:
        return "stud_clash";
    case Misfit::LeadScrewClash:
        break;
    }
    return "lead_screw_clash";
}

Fit checkFit(const Geometry& geometry, const TrainGears& gears) {
    Fit fit;
    const double m = geometry.module;
    fit.c1 = m * (gears.spindle + gears.driven) / 2 + geometry.backlash;
    fit.c2 = m * (gears.driver + gears.leadScrew) / 2 + geometry.backlash;
    // Every check is written as "not (holds)", so that a NaN fails it.
    if (!(fit.c1 + fit.c2 >= geometry.studDistance.low))
        fit.misfits.push_back(Misfit::TooShort);
    if (!(std::abs(fit.c1 - fit.c2) <= geometry.studDistance.high))
        fit.misfits.push_back(Misfit::TooLong);
    if (geometry.slot && !(fit.c2 >= geometry.slot->low && fit.c2 <= geometry.slot->high))
        fit.misfits.push_back(Misfit::Slot);
    if (!(tipRadius(m, gears.driver) + geometry.studClearance <= fit.c1))
        fit.misfits.push_back(Misfit::StudClash);
    if (!(tipRadius(m, gears.driven) + geometry.leadScrewClearance <= fit.c2))
        fit.misfits.push_back(Misfit::LeadScrewClash);
    fit.studDistance = chooseStudDistance(geometry.studDistance, fit.c1, fit.c2);
    fit.banjoAngle = banjoAngleDegrees(fit.studDistance, fit.c1, fit.c2);
    return fit;
}

} // namespace lathe
