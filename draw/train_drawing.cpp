#include "draw/train_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "chart/formats.h"
#include "chart/row_notes.h"
#include "draw/fit_text.h"
#include "form/shortest_number.h"
#include "lathe/geometry.h"
#include "lathe/mounted_gears.h"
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
// A to F by their place, the idler apart; the last gear always in the lead screw's colour.
constexpr std::array<Colour, 6> kGearColours{{{0.12, 0.37, 0.75},
                                              {0.71, 0.40, 0.11},
                                              {0.18, 0.55, 0.34},
                                              {0.75, 0.20, 0.45},
                                              {0.10, 0.52, 0.58},
                                              {0.48, 0.25, 0.69}}};
constexpr Colour kIdlerColour{0.45, 0.42, 0.12};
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
    // The plate's texts outlive the view of one of them.
    const auto plates = lathe::plateSettings(lathe);
    const std::optional<std::string_view> plate = lathe::plateText(plates, setting);
    return plate ? std::string(*plate) : shortest(setting);
}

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

double lengthOf(Point p) {
    return std::hypot(p.x, p.y);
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
    if (picture.lathe->unit != lathe::LengthUnit::Inch || !(picture.unroundedPitch > 0))
        return shortest(picture.pitch);
    return chart::significant(picture.unroundedPitch, 6) + " in (" +
           chart::significant(1 / picture.unroundedPitch, 6) + " TPI)";
}

// The train's gears as machinists write them: "A 40 / B 50 × C 30 / D 60",
// "A 20 → idler 60 → D 30".
std::string gearsText(std::span<const lathe::MountedGear> gears, Language language) {
    std::string text;
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const lathe::MountedGear& gear = gears[i];
        if (i > 0) {
            const bool idlerNext = gear.position == lathe::GearPosition::Idler ||
                                   gears[i - 1].position == lathe::GearPosition::Idler;
            text += gear.shaft == gears[i - 1].shaft ? "  \u00D7  "
                    : idlerNext                      ? " \u2192 "
                                                     : " / ";
        }
        text += gearName(gear.position, language) + " " + shortest(gear.teeth);
    }
    return text;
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

// The lathe, the train, the gears it needs beyond those on hand and whether it fits; returns
// where the heading ends.
double drawHeading(Canvas& canvas, const TrainOnLathe& picture,
                   std::span<const lathe::MountedGear> gears, const std::string& unit, int decimals,
                   Language language) {
    const lathe::Lathe& lathe = *picture.lathe;
    const lathe::Fit& fit = picture.fit;
    canvas.setTextColour(kInk);
    double top = kMargin;
    canvas.text(kMargin, top,
                lathe.name.empty() ? phrases::text(language, Phrase::Lathe) : lathe.name,
                kTitleFont);
    top += canvas.lineHeight(kTitleFont) + 4;
    canvas.text(
        kMargin, top,
        phrases::text(language, Phrase::TrainSettingPitch,
                      {trainName(picture, language) + ":  " + gearsText(gears, language) +
                           (picture.fixed ? phrases::text(language, Phrase::FixedGear) : ""),
                       settingText(lathe, picture.setting), pitchText(picture)}),
        kTextFont);
    top += canvas.lineHeight(kTextFont) + 2;
    if (!picture.toGet.empty()) {
        canvas.setTextColour(kNewInk);
        top += canvas.paragraph(kMargin, top, kPageWidth - 2 * kMargin,
                                gearsToGet(picture.toGet, language), kTextFont) +
               2;
        canvas.setTextColour(kInk);
    }
    std::string verdict;
    if (fit.fits()) {
        verdict = fitsText(fit, unit, decimals, language);
    } else {
        verdict = misfitText(*lathe.geometry, fit, decimals, language);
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

// A gear of the train as drawn.
struct DrawnGear {
    lathe::MountedGear gear;
    Colour colour;
    bool isNew;   // to make or to buy
    bool clashes; // its tips run into a shaft's clearance or into another gear
};

// A shaft as drawn: the stud, the intermediate studs, the lead screw.
struct Shaft {
    Point axis;
    double clearance;
    bool clashed; // a gear runs into its clearance
};

// What the figure shows, in lathe lengths: the train's gears on their shafts, the lead screw at
// the origin, the stud straight above, the intermediate studs to the right; and what fails.
struct Scene {
    const lathe::Geometry& geometry;
    const lathe::Fit& fit;
    std::vector<DrawnGear> gears;
    std::vector<Shaft> shafts; // from the stud to the lead screw
    bool cannotReach;

    double tipRadius(const DrawnGear& drawn) const {
        return lathe::tipRadius(geometry.module, drawn.gear.teeth);
    }
    const Shaft& leadScrew() const { return shafts.back(); }
    // The intermediate stud in the banjo's slot, next to the lead screw.
    const Shaft& slotStud() const { return shafts[shafts.size() - 2]; }
    bool anyNew() const {
        return std::ranges::any_of(gears, [](const DrawnGear& g) { return g.isNew; });
    }
};

Colour colourOf(const lathe::MountedGear& gear, bool last) {
    if (last)
        return kGearColours.back();
    if (gear.position == lathe::GearPosition::Idler)
        return kIdlerColour;
    return kGearColours[static_cast<std::size_t>(gear.position)];
}

// The scene of the picture's train on its lathe.
Scene sceneOf(const TrainOnLathe& picture, std::span<const lathe::MountedGear> gears) {
    const lathe::Geometry& geometry = *picture.lathe->geometry;
    const lathe::Fit& fit = picture.fit;
    Scene scene{geometry,
                fit,
                {},
                {},
                fails(fit, lathe::Misfit::TooShort) || fails(fit, lathe::Misfit::TooLong)};
    const int leadScrew = static_cast<int>(fit.studs.size()) + 1;
    scene.shafts.push_back({{0, fit.studDistance}, geometry.studClearance, false});
    for (const lathe::Position& stud : fit.studs)
        scene.shafts.push_back({{stud.x, stud.y}, geometry.intermediateStudClearance, false});
    scene.shafts.push_back({{0, 0}, geometry.leadScrewClearance, false});
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const lathe::MountedGear& gear = gears[i];
        const auto involved = [&gear](const lathe::Interference& clash) {
            return clash.gear == gear.position ||
                   (clash.misfit == lathe::Misfit::Clash && clash.other == gear.position);
        };
        scene.gears.push_back({gear, colourOf(gear, gear.shaft == leadScrew),
                               i < picture.newGears.size() && picture.newGears[i],
                               std::ranges::any_of(fit.interferences, involved)});
    }
    for (const lathe::Interference& clash : fit.interferences) {
        if (clash.misfit == lathe::Misfit::StudClash)
            scene.shafts.front().clashed = true;
        else if (clash.misfit == lathe::Misfit::LeadScrewClash)
            scene.shafts.back().clashed = true;
        else if (clash.misfit == lathe::Misfit::IntermediateStudClash)
            scene.shafts[static_cast<std::size_t>(clash.stud)].clashed = true;
    }
    return scene;
}

// The box around the scene's gears, clearances and slots; nothing when it has no finite size.
std::optional<Bounds> sceneBounds(const Scene& scene) {
    const lathe::Geometry& geometry = scene.geometry;
    Bounds bounds;
    for (const Shaft& shaft : scene.shafts)
        bounds.add(shaft.axis, shaft.clearance);
    for (const DrawnGear& drawn : scene.gears)
        bounds.add(scene.shafts[static_cast<std::size_t>(drawn.gear.shaft)].axis,
                   scene.tipRadius(drawn));
    const Point slotStud = scene.slotStud().axis;
    if (geometry.slot)
        bounds.add(along({0, 0}, std::atan2(slotStud.x, slotStud.y), geometry.slot->high), 0);
    if (!std::isfinite(bounds.right - bounds.left) || !std::isfinite(bounds.top - bounds.bottom) ||
        bounds.right <= bounds.left || bounds.top <= bounds.bottom)
        return std::nullopt;
    return bounds;
}

// The banjo's slot along the line to the stud in it, the second stud's reach along the line to
// that stud, and the shaded clearances about the shafts.
void drawSlotsAndClearances(Figure& figure, const Scene& scene) {
    const lathe::Geometry& geometry = scene.geometry;
    const auto slot = [&](Point towards, const lathe::LengthRange& reach, bool failed) {
        const double angle = std::atan2(towards.x, towards.y);
        figure.slot(along({0, 0}, angle, reach.low), along({0, 0}, angle, reach.high),
                    failed ? kRed : kGrey);
    };
    if (geometry.slot)
        slot(scene.slotStud().axis, *geometry.slot, fails(scene.fit, lathe::Misfit::Slot));
    if (geometry.secondStudSlot && scene.shafts.size() > 3)
        slot(scene.shafts[1].axis, *geometry.secondStudSlot,
             fails(scene.fit, lathe::Misfit::SecondStudSlot));
    for (const Shaft& shaft : scene.shafts) {
        figure.disc(shaft.axis, shaft.clearance * figure.scale(), shaft.clashed ? kPaleRed : kPale,
                    shaft.clashed ? kRed : kGrey);
    }
}

// Pitch and tip circles, a new gear's pitch circle on a ring; the tip circle that clashes in red.
void drawGears(Figure& figure, const Scene& scene) {
    const double m = scene.geometry.module;
    for (const DrawnGear& drawn : scene.gears) {
        const Point axis = scene.shafts[static_cast<std::size_t>(drawn.gear.shaft)].axis;
        const double pitch = lathe::pitchRadius(m, drawn.gear.teeth);
        if (drawn.isNew)
            figure.circle(axis, pitch, {kNewRing, kNewRingWidth});
        figure.circle(axis, pitch, {drawn.colour, 1.4});
        figure.circle(axis, scene.tipRadius(drawn),
                      {.colour = drawn.clashes ? kRed : drawn.colour,
                       .width = drawn.clashes ? 1.4 : 0.8,
                       .dashed = true});
    }
}

// The stud distance, the arms and the shafts; the first arm dashed in red when they cannot reach.
void drawCentreLines(Figure& figure, const Scene& scene) {
    figure.line(scene.shafts.front().axis, scene.leadScrew().axis,
                {.colour = kGrey, .width = 0.8, .dashed = true});
    for (std::size_t i = 0; i + 1 < scene.shafts.size(); ++i) {
        const bool failed = i == 0 && scene.cannotReach;
        figure.line(scene.shafts[i].axis, scene.shafts[i + 1].axis,
                    {.colour = failed ? kRed : kInk, .width = 1, .dashed = failed});
    }
    for (const Shaft& shaft : scene.shafts)
        figure.disc(shaft.axis, kShaftRadius, kInk, kInk);
}

// The banjo's angle, from the line to the stud round to the intermediate stud in its slot.
void drawBanjoAngle(Figure& figure, const Scene& scene) {
    const Point stud = scene.slotStud().axis;
    const double angle = std::atan2(stud.x, stud.y);
    const double arcRadius = std::min(kFarthestArc, 0.4 * lengthOf(stud) * figure.scale());
    const double up = -std::numbers::pi / 2;
    figure.arc({0, 0}, arcRadius, std::min(up, up + angle), std::max(up, up + angle), kInk);
    const Point arcMiddle = figure.page({0, 0});
    figure.label({arcMiddle.x + (arcRadius + kLabelGap) * std::sin(angle / 2),
                  arcMiddle.y - (arcRadius + kLabelGap) * std::cos(angle / 2)},
                 "\u03B8 " + fixed(scene.fit.banjoAngle, 1) + "\u00B0", kInk,
                 angle < 0 ? Align::Right : Align::Left);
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
    lengthLabel(scene.shafts.front().axis, scene.leadScrew().axis,
                "D " + fixed(fit.studDistance, decimals), kGrey, Align::Right);
    const std::array<double, 3> arms{fit.c1, fit.c2, fit.c3};
    for (std::size_t i = 0; i + 1 < scene.shafts.size(); ++i) {
        const bool failed = i == 0 && scene.cannotReach;
        lengthLabel(scene.shafts[i].axis, scene.shafts[i + 1].axis,
                    armName(i) + " " + fixed(arms[i], decimals) +
                        (failed ? phrases::text(language, Phrase::CannotReach) : ""),
                    failed ? kRed : kInk, Align::Left);
    }
}

// Gear names beside their circles: A and the last gear to the left, an intermediate stud's
// driven gear up and its driver down to the right, an idler to the right.
void labelGears(Figure& figure, const Scene& scene, Language language) {
    const double quarter = std::numbers::pi / 4;
    const int leadScrew = static_cast<int>(scene.shafts.size()) - 1;
    for (std::size_t i = 0; i < scene.gears.size(); ++i) {
        const DrawnGear& drawn = scene.gears[i];
        const lathe::MountedGear& gear = drawn.gear;
        double towards = 2 * quarter; // an idler
        if (gear.shaft == 0)
            towards = -quarter;
        else if (gear.shaft == leadScrew)
            towards = -3 * quarter;
        else if (gear.position != lathe::GearPosition::Idler)
            towards = scene.gears[i - 1].gear.shaft != gear.shaft ? quarter : 3 * quarter;
        const Point c = figure.page(scene.shafts[static_cast<std::size_t>(gear.shaft)].axis);
        const double reach = scene.tipRadius(drawn) * figure.scale() + kLabelGap;
        const Point at{c.x + reach * std::sin(towards), c.y - reach * std::cos(towards)};
        figure.label(at,
                     gearName(gear.position, language) + " " + shortest(gear.teeth) +
                         (drawn.isNew ? phrases::text(language, Phrase::NewGearMark) : ""),
                     drawn.clashes ? kRed : drawn.colour,
                     std::sin(towards) < 0 ? Align::Right : Align::Left);
    }
}

// The shafts' names below them, clear of their clearance circles.
void labelShafts(Figure& figure, const Scene& scene, Language language) {
    const auto shaftLabel = [&](const Shaft& shaft, std::string_view name) {
        const Point c = figure.page(shaft.axis);
        const double below = std::max(shaft.clearance * figure.scale(), kShaftRadius) + 8;
        figure.label({c.x, c.y + below}, name, kGrey, Align::Centre, kTextFont);
    };
    const std::size_t studs = scene.shafts.size() - 2;
    shaftLabel(scene.shafts.front(), phrases::text(language, Phrase::Stud));
    for (std::size_t i = 1; i <= studs; ++i) {
        shaftLabel(scene.shafts[i], studs == 1
                                        ? phrases::text(language, Phrase::IntermediateStud)
                                        : phrases::text(language, Phrase::IntermediateStudNumber,
                                                        {std::to_string(i)}));
    }
    shaftLabel(scene.leadScrew(), phrases::text(language, Phrase::LeadScrew));
}

} // namespace

std::string trainDrawing(const TrainOnLathe& picture, output::Format format, Language language) {
    const lathe::LengthUnit lengthUnit = picture.lathe->unit;
    const std::string unit(lathe::unitName(lengthUnit));
    const int decimals = lengthUnit == lathe::LengthUnit::Inch ? 3 : 2;
    const std::vector<lathe::MountedGear> gears =
        lathe::mountedGears(lathe::teethOf(picture.train));
    const Scene scene = sceneOf(picture, gears);

    Canvas canvas(format, kPageWidth, kPageHeight);
    const double figureTop =
        drawHeading(canvas, picture, gears, unit, decimals, language) + kFigureGap;
    const std::optional<Bounds> bounds = sceneBounds(scene);
    if (!bounds) {
        canvas.text(kMargin, figureTop, phrases::text(language, Phrase::TooLargeToDraw), kTextFont);
        return canvas.finish();
    }
    Figure figure(canvas, *bounds, figureTop);
    drawSlotsAndClearances(figure, scene);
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
