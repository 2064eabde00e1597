#include "lathe/stud_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lathe {
namespace {

// The angle in radians between sides `a` and `b` of a triangle whose third side is `opposite`
// (law of cosines); clamped to a straight line when no triangle exists. The sides are scaled by
// a power of two near the longest first, so that squaring a huge length cannot overflow; such a
// scaling is exact and leaves the angle of ordinary lengths as it is.
double angleBetween(double a, double b, double opposite) {
    const int exponent = std::ilogb(std::max({a, b, opposite}));
    a = std::ldexp(a, -exponent);
    b = std::ldexp(b, -exponent);
    opposite = std::ldexp(opposite, -exponent);
    const double cosine = (a * a + b * b - opposite * opposite) / (2 * a * b);
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The point `distance` from the lead screw at `angle` radians clockwise from the line to the stud.
Position at(double angle, double distance) {
    return {distance * std::sin(angle), distance * std::cos(angle)};
}

// The distance of the second stud from the lead screw: within what the arms allow, the middle
// of the part within its reach.
double secondStudReach(const std::optional<LengthRange>& reach, double studDistance, double c1,
                       double c2, double c3) {
    const double low = std::max(std::abs(studDistance - c1), std::abs(c3 - c2));
    const double high = std::min(studDistance + c1, c2 + c3);
    if (!reach || low > high)
        return (low + high) / 2;
    const double from = std::max(low, reach->low);
    const double to = std::min(high, reach->high);
    if (from <= to)
        return (from + to) / 2;
    return reach->high < low ? low : high;
}

} // namespace

StudPlacement placeStuds(const Geometry& geometry, double studDistance,
                         std::span<const double> arms) {
    if (arms.size() == 2) {
        const double angle = angleBetween(studDistance, arms[1], arms[0]);
        return {{at(angle, arms[1])}, degrees(angle)};
    }
    const double c1 = arms[0];
    const double c2 = arms[1];
    const double c3 = arms[2];
    const double reach = secondStudReach(geometry.secondStudSlot, studDistance, c1, c2, c3);
    const double second = angleBetween(studDistance, reach, c1);
    const double turn = angleBetween(reach, c3, c2);
    // Of the two places for the stud next to the lead screw, the one farther from the stud.
    const Position stud{0, studDistance};
    const auto fromStud = [&stud](Position p) { return std::hypot(p.x - stud.x, p.y - stud.y); };
    const Position outward = at(second + turn, c3);
    const Position inward = at(second - turn, c3);
    const bool out = !(fromStud(inward) > fromStud(outward));
    const double angle =
        std::abs(std::remainder(out ? second + turn : second - turn, 2 * std::numbers::pi));
    return {{at(second, reach), out ? outward : inward}, degrees(angle)};
}

} // namespace lathe
