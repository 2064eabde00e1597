#include "draw/train_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "chart/formats.h"
#include "chart/gears_on_hand.h"
#include "chart/row_notes.h"
#include "draw/fit_text.h"
#include "form/shortest_number.h"
#include "lathe/geometry.h"
#include "lathe/plate_settings.h"
#include "phrases/phrase_book.h"

namespace draw {
namespace {

using output::Language;
using phrases::Phrase;

// "Train 6", and with --only-fitting which of the fitting ones it is: "Train 6, the first that
// fits", "組み合わせ 6（掛かるものの1番目）".
std::string trainName(const TrainOnLathe& picture, Language language) {
    const std::string number = std::to_string(picture.number);
    if (picture.fittingOrdinal <= 0)
        return phrases::text(language, Phrase::TrainNumber, {number});
    return phrases::text(language, Phrase::TrainNumberFitting,
                         {number, phrases::ordinal(language, picture.fittingOrdinal, 5)});
}

constexpr double kPageWidth = 560;
constexpr double kPageHeight = 720;
constexpr double kMargin = 28;
constexpr double kFigureGap = 16; // points between the heading and the figure
constexpr double kFigureBottom = 636;
constexpr double kShaftRadius = 2.5; // points
constexpr double kSlotWidth = 11;    // points
constexpr double kLabelGap = 4;      // points between a circle and its label
constexpr double kFarthestArc = 46;  // points: the banjo angle's arc at most

constexpr Colour kInk{0.13, 0.13, 0.13};
constexpr Colour kGrey{0.55, 0.55, 0.55};
constexpr Colour kPale{0.92, 0.92, 0.92};
constexpr Colour kRed{0.80, 0.08, 0.08};
constexpr Colour kPaleRed{1.00, 0.85, 0.85};
constexpr Colour kSpindleColour{0.12, 0.37, 0.75};
constexpr Colour kDrivenColour{0.71, 0.40, 0.11};
constexpr Colour kDriverColour{0.18, 0.55, 0.34};
constexpr Colour kLeadScrewColour{0.48, 0.25, 0.69};
constexpr Colour kNewRing{1.00, 0.78, 0.25}; // behind a new gear's pitch circle
constexpr Colour kNewInk{0.62, 0.36, 0.00};  // the heading's gears to make or buy
constexpr double kNewRingWidth = 6;          // points

const Font kTitleFont{14, true};
const Font kTextFont{9.5};
const Font kLabelFont{9, true};

std::string shortest(double value) {
    std::string text;
    form::appendShortestNumber(text, value);
    return text;
}

// The setting as the lathe file's plate gives it ("14 TPI"), else its number.
std::string settingText(const lathe::Lathe& lathe, double setting) {
    const std::optional<std::string_view> plate =
        lathe::plateText(lathe::plateSettings(lathe), setting);
    return plate ? std::string(*plate) : shortest(setting);
}

// The train's gears, in the lathe file's spelling of what each one is.
struct Gear {
    const char* name;
    double teeth;
    Colour colour;
    bool isNew; // to make or to buy
};

// A circle or point of the figure must fit on the page: the box around them, in lathe lengths.
struct Bounds {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void add(Point centre, double radius) {
        left = std::min(left, centre.x - radius);
        right = std::max(right, centre.x + radius);
        bottom = std::min(bottom, centre.y - radius);
        top = std::max(top, centre.y + radius);
    }
};

// The figure: lathe lengths with y upwards, drawn at one scale onto the page.
class Figure {
public:
    Figure(Canvas& canvas, const Bounds& bounds, double top) : m_canvas(canvas) {
        const double width = kPageWidth - 2 * kMargin;
        const double height = kFigureBottom - top;
        m_scale =
            std::min(width / (bounds.right - bounds.left), height / (bounds.top - bounds.bottom));
        m_originX =
            kMargin + (width - m_scale * (bounds.right - bounds.left)) / 2 - m_scale * bounds.left;
        m_originY =
            top + (height - m_scale * (bounds.top - bounds.bottom)) / 2 + m_scale * bounds.top;
    }

    double scale() const { return m_scale; }
    Point page(Point p) const { return {m_originX + m_scale * p.x, m_originY - m_scale * p.y}; }

    // A circle of `radius` in lathe lengths.
    void circle(Point centre, double radius, const Stroke& stroke) {
        m_canvas.circle(page(centre), radius * m_scale, stroke);
    }

    // A disc of `radius` points.
    void disc(Point centre, double radius, Colour fill, Colour outline) {
        m_canvas.disc(page(centre), radius, fill, {outline, 0.8});
    }

    void line(Point from, Point to, const Stroke& stroke) {
        m_canvas.line(page(from), page(to), stroke);
    }

    // A thick stroke with round ends, such as the banjo's slot.
    void slot(Point from, Point to, Colour outline) {
        line(from, to, {.colour = outline, .width = kSlotWidth, .roundEnds = true});
        line(from, to, {.colour = kPale, .width = kSlotWidth - 2.5, .roundEnds = true});
    }

    // An arc about `centre` of `radius` points, from `from` to `to` radians (page angles).
    void arc(Point centre, double radius, double from, double to, Colour colour) {
        m_canvas.arc(page(centre), radius, from, to, {colour, 0.9});
    }

    // Text centred vertically on the page point `at`, placed by `align`, on a white ground so
    // that the lines it crosses do not hide it.
    void label(Point at, std::string_view text, Colour colour, Align align,
               const Font& font = kLabelFont) {
        const double width = m_canvas.textWidth(text, font);
        const double height = m_canvas.lineHeight(font);
        m_canvas.fillRectangle(alignedLeft(at.x, width, align) - 1.5, at.y - height / 2, width + 3,
                               height, grey(1));
        m_canvas.setTextColour(colour);
        m_canvas.text(at.x, at.y - height / 2, text, font, align);
    }

private:
    Canvas& m_canvas;
    double m_scale = 1;
    double m_originX = 0;
    double m_originY = 0;
};

bool fails(const lathe::Fit& fit, lathe::Misfit misfit) {
    return std::ranges::find(fit.misfits, misfit) != fit.misfits.end();
}

Point along(Point from, double angle, double distance) {
    return {from.x + distance * std::sin(angle), from.y + distance * std::cos(angle)};
}

// A length bar of a round size (1, 2 or 5 times a power of ten) about 120 points long.
double scaleBarLength(double scale) {
    const double wanted = 120 / scale;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= wanted)
            return step * power;
    return power;
}

// The pitch the train cuts; on an inch lathe to six significant digits and as TPI too, since
// inch threads are named by their TPI.
std::string pitchText(const TrainOnLathe& picture) {
    const calc::ListedTrain& n = picture.train->numbers;
    if (picture.lathe->unit != lathe::LengthUnit::Inch || !(n.unroundedPitch > 0))
        return shortest(n.pitch);
    return chart::significant(n.unroundedPitch, 6) + " in (" +
           chart::significant(1 / n.unroundedPitch, 6) + " TPI)";
}

// The gears a train needs beyond those on hand, as one sentence: the text chart's notes in
// English, the printed chart's labels in Japanese.
std::string gearsToGet(const std::vector<chart::RowNote>& notes, Language language) {
    if (language == Language::English)
        return phrases::text(language, Phrase::ToMakeOrBuy, {chart::joinedNotes(notes)});
    std::string labels;
    for (const chart::RowNote& note : notes)
        labels.append(labels.empty() ? "" : "、").append(note.printed.japanese);
    return phrases::text(language, Phrase::ToMakeOrBuy, {labels});
}

// The lathe, the train, the gears it needs beyond `onHand` and whether it fits; returns where the
// heading ends.
double drawHeading(Canvas& canvas, const TrainOnLathe& picture, const chart::GearsOnHand& onHand,
                   const std::string& unit, int decimals, Language language) {
    const lathe::Lathe& lathe = *picture.lathe;
    const output::RecordedTrain& train = *picture.train;
    const lathe::Fit& fit = *train.fit;
    const calc::ListedTrain& n = train.numbers;
    canvas.setTextColour(kInk);
    double top = kMargin;
    canvas.text(kMargin, top,
                lathe.name.empty() ? phrases::text(language, Phrase::Lathe) : lathe.name,
                kTitleFont);
    top += canvas.lineHeight(kTitleFont) + 4;
    canvas.text(kMargin, top,
                phrases::text(language, Phrase::TrainSettingPitch,
                              {trainName(picture, language) + ":  S " + shortest(n.spindle) +
                                   " / G[m] " + shortest(n.drivenGear) + "  \u00D7  G[k] " +
                                   shortest(n.driverGear) + " / G[q] " + shortest(n.leadScrewGear) +
                                   (n.fixed ? phrases::text(language, Phrase::FixedGear) : ""),
                               settingText(lathe, n.setting), pitchText(picture)}),
                kTextFont);
    top += canvas.lineHeight(kTextFont) + 2;
    const std::vector<double> missing = chart::missingGears(n, onHand);
    if (const std::vector<chart::RowNote> notes = chart::gearNotes(n, missing, onHand);
        !notes.empty()) {
        canvas.setTextColour(kNewInk);
        top += canvas.paragraph(kMargin, top, kPageWidth - 2 * kMargin, gearsToGet(notes, language),
                                kTextFont) +
               2;
        canvas.setTextColour(kInk);
    }
    std::string verdict;
    if (fit.fits()) {
        verdict = fitsText(fit, unit, decimals, language);
    } else {
        verdict = misfitText(*lathe.geometry, fit, train.numbers, decimals, language);
        canvas.setTextColour(kRed);
    }
    return top + canvas.paragraph(kMargin, top, kPageWidth - 2 * kMargin, verdict, kTextFont);
}

void drawLegend(Canvas& canvas, const Figure& figure, const std::string& unit, bool anyNew,
                Language language) {
    canvas.setTextColour(kInk);
    const double top = kFigureBottom + 22;
    canvas.text(kMargin, top, phrases::text(language, Phrase::LinesLegend), kTextFont);
    canvas.text(kMargin, top + canvas.lineHeight(kTextFont) + 2,
                phrases::text(language, Phrase::ColoursLegend) +
                    (anyNew ? phrases::text(language, Phrase::NewLegend) : ""),
                kTextFont);
    const double length = scaleBarLength(figure.scale());
    const double barTop = top + 2 * canvas.lineHeight(kTextFont) + 14;
    const double barRight = kMargin + length * figure.scale();
    canvas.line({kMargin, barTop}, {barRight, barTop}, {grey(0), 1.5});
    canvas.line({kMargin, barTop - 4}, {kMargin, barTop + 4}, {grey(0), 1});
    canvas.line({barRight, barTop - 4}, {barRight, barTop + 4}, {grey(0), 1});
    canvas.text(barRight + 6, barTop - canvas.lineHeight(kTextFont) / 2,
                shortest(length) + " " + unit, kTextFont);
}

// What the figure shows, in lathe lengths: the train's gears on their shafts, the lead screw at
// the origin, the stud straight above, the intermediate stud to the right; and what fails.
struct Scene {
    const lathe::Geometry& geometry;
    const lathe::Fit& fit;
    Gear spindle;
    Gear driven;
    Gear driver;
    Gear leadScrew;
    double angle; // the banjo's, in radians
    Point leadScrewAxis;
    Point studAxis;
    Point intermediateAxis;
    bool studClash;
    bool leadScrewClash;
    bool cannotReach;

    double tipRadius(const Gear& gear) const {
        return lathe::tipRadius(geometry.module, gear.teeth);
    }
    bool anyNew() const { return spindle.isNew || driven.isNew || driver.isNew || leadScrew.isNew; }
};

// The scene of the picture's train on its lathe, its gears beyond `onHand` marked new.
Scene sceneOf(const TrainOnLathe& picture, const chart::GearsOnHand& onHand) {
    const calc::ListedTrain& n = picture.train->numbers;
    const lathe::Fit& fit = *picture.train->fit;
    const std::array<bool, 4> isNew = chart::newGearPlaces(n, onHand);
    const auto newAt = [&isNew](chart::GearPlace place) {
        return isNew[static_cast<std::size_t>(place)];
    };
    const double angle = fit.banjoAngle * std::numbers::pi / 180;
    const Point leadScrewAxis{0, 0};
    return {
        .geometry = *picture.lathe->geometry,
        .fit = fit,
        .spindle = {"S", n.spindle, kSpindleColour, newAt(chart::GearPlace::Spindle)},
        .driven = {"G[m]", n.drivenGear, kDrivenColour, newAt(chart::GearPlace::Driven)},
        .driver = {"G[k]", n.driverGear, kDriverColour, newAt(chart::GearPlace::Driver)},
        .leadScrew = {"G[q]", n.leadScrewGear, kLeadScrewColour,
                      newAt(chart::GearPlace::LeadScrew)},
        .angle = angle,
        .leadScrewAxis = leadScrewAxis,
        .studAxis = {0, fit.studDistance},
        .intermediateAxis = along(leadScrewAxis, angle, fit.c2),
        .studClash = fails(fit, lathe::Misfit::StudClash),
        .leadScrewClash = fails(fit, lathe::Misfit::LeadScrewClash),
        .cannotReach = fails(fit, lathe::Misfit::TooShort) || fails(fit, lathe::Misfit::TooLong),
    };
}

// The box around the scene's gears, clearances and slot; nothing when it has no finite size.
std::optional<Bounds> sceneBounds(const Scene& scene) {
    const lathe::Geometry& geometry = scene.geometry;
    Bounds bounds;
    bounds.add(scene.studAxis, std::max(scene.tipRadius(scene.spindle), geometry.studClearance));
    bounds.add(scene.intermediateAxis,
               std::max(scene.tipRadius(scene.driven), scene.tipRadius(scene.driver)));
    bounds.add(scene.leadScrewAxis,
               std::max(scene.tipRadius(scene.leadScrew), geometry.leadScrewClearance));
    if (geometry.slot)
        bounds.add(along(scene.leadScrewAxis, scene.angle, geometry.slot->high), 0);
    if (!std::isfinite(bounds.right - bounds.left) || !std::isfinite(bounds.top - bounds.bottom) ||
        bounds.right <= bounds.left || bounds.top <= bounds.bottom)
        return std::nullopt;
    return bounds;
}

// The banjo's slot and the shaded clearances about the stud and the lead screw.
void drawSlotAndClearances(Figure& figure, const Scene& scene) {
    const lathe::Geometry& geometry = scene.geometry;
    if (geometry.slot)
        figure.slot(along(scene.leadScrewAxis, scene.angle, geometry.slot->low),
                    along(scene.leadScrewAxis, scene.angle, geometry.slot->high),
                    fails(scene.fit, lathe::Misfit::Slot) ? kRed : kGrey);
    figure.disc(scene.studAxis, geometry.studClearance * figure.scale(),
                scene.studClash ? kPaleRed : kPale, scene.studClash ? kRed : kGrey);
    figure.disc(scene.leadScrewAxis, geometry.leadScrewClearance * figure.scale(),
                scene.leadScrewClash ? kPaleRed : kPale, scene.leadScrewClash ? kRed : kGrey);
}

// Pitch and tip circles, a new gear's pitch circle on a ring; the tip circle that clashes in red.
void drawGears(Figure& figure, const Scene& scene) {
    const auto drawGear = [&](const Gear& gear, Point axis, bool clashes) {
        const double m = scene.geometry.module;
        if (gear.isNew)
            figure.circle(axis, lathe::pitchRadius(m, gear.teeth), {kNewRing, kNewRingWidth});
        figure.circle(axis, lathe::pitchRadius(m, gear.teeth), {gear.colour, 1.4});
        figure.circle(
            axis, scene.tipRadius(gear),
            {.colour = clashes ? kRed : gear.colour, .width = clashes ? 1.4 : 0.8, .dashed = true});
    };
    drawGear(scene.spindle, scene.studAxis, false);
    drawGear(scene.driven, scene.intermediateAxis, scene.leadScrewClash);
    drawGear(scene.driver, scene.intermediateAxis, scene.studClash);
    drawGear(scene.leadScrew, scene.leadScrewAxis, false);
}

// The centre distances and the shafts; the arm that cannot reach dashed in red.
void drawCentreLines(Figure& figure, const Scene& scene) {
    figure.line(scene.studAxis, scene.leadScrewAxis,
                {.colour = kGrey, .width = 0.8, .dashed = true});
    figure.line(
        scene.studAxis, scene.intermediateAxis,
        {.colour = scene.cannotReach ? kRed : kInk, .width = 1, .dashed = scene.cannotReach});
    figure.line(scene.intermediateAxis, scene.leadScrewAxis, {kInk, 1});
    for (const Point axis : {scene.studAxis, scene.intermediateAxis, scene.leadScrewAxis}) {
        figure.disc(axis, kShaftRadius, kInk, kInk);
    }
}

// The banjo's angle, from the line to the stud round to the intermediate stud.
void drawBanjoAngle(Figure& figure, const Scene& scene) {
    const double angle = scene.angle;
    const double arcRadius = std::min(kFarthestArc, 0.4 * scene.fit.c2 * figure.scale());
    const double up = -std::numbers::pi / 2;
    figure.arc(scene.leadScrewAxis, arcRadius, up, up + angle, kInk);
    const Point arcMiddle = figure.page(along(scene.leadScrewAxis, angle / 2, 0));
    figure.label({arcMiddle.x + (arcRadius + kLabelGap) * std::sin(angle / 2),
                  arcMiddle.y - (arcRadius + kLabelGap) * std::cos(angle / 2)},
                 "\u03B8 " + fixed(scene.fit.banjoAngle, 1) + "\u00B0", kInk, Align::Left);
}

// Lengths at the middle of their lines, set off to the side.
void labelLengths(Figure& figure, const Scene& scene, int decimals, Language language) {
    const auto lengthLabel = [&](Point from, Point to, const std::string& text, Colour colour,
                                 Align align) {
        const Point a = figure.page(from);
        const Point b = figure.page(to);
        const double offset = align == Align::Left ? 6 : -6;
        figure.label({(a.x + b.x) / 2 + offset, (a.y + b.y) / 2}, text, colour, align);
    };
    const lathe::Fit& fit = scene.fit;
    lengthLabel(scene.studAxis, scene.leadScrewAxis, "D " + fixed(fit.studDistance, decimals),
                kGrey, Align::Right);
    lengthLabel(scene.studAxis, scene.intermediateAxis,
                "c1 " + fixed(fit.c1, decimals) +
                    (scene.cannotReach ? phrases::text(language, Phrase::CannotReach) : ""),
                scene.cannotReach ? kRed : kInk, Align::Left);
    lengthLabel(scene.intermediateAxis, scene.leadScrewAxis, "c2 " + fixed(fit.c2, decimals), kInk,
                Align::Left);
}

// Gear names beside their circles: S and G[q] to the left, G[m] and G[k] to the right.
void labelGears(Figure& figure, const Scene& scene, Language language) {
    const auto gearLabel = [&](const Gear& gear, Point axis, double towards, bool clashes) {
        const Point c = figure.page(axis);
        const double reach = scene.tipRadius(gear) * figure.scale() + kLabelGap;
        const Point at{c.x + reach * std::sin(towards), c.y - reach * std::cos(towards)};
        figure.label(at,
                     std::string(gear.name) + " " + shortest(gear.teeth) +
                         (gear.isNew ? phrases::text(language, Phrase::NewGearMark) : ""),
                     clashes ? kRed : gear.colour,
                     std::sin(towards) < 0 ? Align::Right : Align::Left);
    };
    const double quarter = std::numbers::pi / 4;
    gearLabel(scene.spindle, scene.studAxis, -quarter, false);
    gearLabel(scene.driven, scene.intermediateAxis, quarter, scene.leadScrewClash);
    gearLabel(scene.driver, scene.intermediateAxis, 3 * quarter, scene.studClash);
    gearLabel(scene.leadScrew, scene.leadScrewAxis, -3 * quarter, false);
}

// The shafts' names below them, clear of their clearance circles.
void labelShafts(Figure& figure, const Scene& scene, Language language) {
    const auto shaftLabel = [&](Point axis, double clearance, std::string_view name) {
        const Point c = figure.page(axis);
        const double below = std::max(clearance * figure.scale(), kShaftRadius) + 8;
        figure.label({c.x, c.y + below}, name, kGrey, Align::Centre, kTextFont);
    };
    shaftLabel(scene.studAxis, scene.geometry.studClearance, phrases::text(language, Phrase::Stud));
    shaftLabel(scene.intermediateAxis, 0, phrases::text(language, Phrase::IntermediateStud));
    shaftLabel(scene.leadScrewAxis, scene.geometry.leadScrewClearance,
               phrases::text(language, Phrase::LeadScrew));
}

} // namespace

std::string trainDrawing(const TrainOnLathe& picture, output::Format format, Language language) {
    const lathe::LengthUnit lengthUnit = picture.lathe->unit;
    const std::string unit(lathe::unitName(lengthUnit));
    const int decimals = lengthUnit == lathe::LengthUnit::Inch ? 3 : 2;
    const chart::GearsOnHand onHand(*picture.lathe);
    const Scene scene = sceneOf(picture, onHand);

    Canvas canvas(format, kPageWidth, kPageHeight);
    const double figureTop =
        drawHeading(canvas, picture, onHand, unit, decimals, language) + kFigureGap;
    const std::optional<Bounds> bounds = sceneBounds(scene);
    if (!bounds) {
        canvas.text(kMargin, figureTop, phrases::text(language, Phrase::TooLargeToDraw), kTextFont);
        return canvas.finish();
    }
    Figure figure(canvas, *bounds, figureTop);
    drawSlotAndClearances(figure, scene);
    drawGears(figure, scene);
    drawCentreLines(figure, scene);
    drawBanjoAngle(figure, scene);
    labelLengths(figure, scene, decimals, language);
    labelGears(figure, scene, language);
    labelShafts(figure, scene, language);
    drawLegend(canvas, figure, unit, scene.anyNew(), language);
    return canvas.finish();
}

} // namespace draw
