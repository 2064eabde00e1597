#include "app/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// The contrast that the web's accessibility guidelines ask of ordinary text.
constexpr double kReadableContrast = 4.5;

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(const QColor& colour) {
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

QColor readableTextColour(const QColor& text, const QColor& fill) {
    return contrast(text, fill) >= kReadableContrast ? text : QColor(Qt::black);
}
