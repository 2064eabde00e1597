#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lathe/gear_train.h"
#include "lathe/mounted_gears.h"

namespace lathe {

// Lengths from LOW to HIGH inclusive; a single length has LOW == HIGH.
struct LengthRange {
    double low = 0;
    double high = 0;
};

// Where the change gears sit on a lathe, every length in the lathe's own unit. The first gear A
// turns on the stud; the banjo swings about the lead-screw (gearbox input) shaft, which carries
// the last gear, and holds one intermediate stud in its slot, or two: the one nearer the lead
// screw in the slot, the second, spindle-side one further out (docs/banjo.md).
struct Geometry {
    double module = 0;               // pitch-circle diameter per tooth
    LengthRange studDistance;        // D, stud to lead screw; a range when the stud moves
    std::optional<LengthRange> slot; // the reach of the banjo's slot, from the lead screw
    // How far from the lead screw the second intermediate stud can be set, when the banjo takes
    // two; anywhere when not given.
    std::optional<LengthRange> secondStudSlot;
    double studClearance = 0;      // radius around the stud that gears on the studs keep clear of
    double leadScrewClearance = 0; // radius around the lead screw likewise
    // Radius around an intermediate stud that the gears of the other shafts keep clear of.
    double intermediateStudClearance = 0;
    double backlash = 0; // added to every centre distance, so the meshes do not bind
};

// The radius of a gear's pitch circle and of its tip circle, one module further out.
// Inline, so that the checks below keep them inlined in position-independent code.
inline double pitchRadius(double module, double teeth) {
    return module * teeth / 2;
}
inline double tipRadius(double module, double teeth) {
    return module * (teeth + 2) / 2;
}

// Why a train does not fit, in the order the checks are reported. Arms are the centre distances
// of the meshes, from the stud to the lead screw: c1, c2 (and c3 with two intermediate studs).
enum class Misfit {
    TooShort,              // the arms together are shorter than D
    TooLong,               // the longest arm is longer than D and the other arms together
    Slot,                  // the stud next to the lead screw lies outside the banjo's slot
    SecondStudSlot,        // the second intermediate stud cannot be set within its reach
    StudClash,             // a gear's tips, with the clearance, run into the stud
    LeadScrewClash,        // a gear's tips, with the clearance, run into the lead screw
    IntermediateStudClash, // a gear's tips, with the clearance, run into an intermediate stud
    Clash,                 // two gears of one plane on different shafts that do not mesh overlap
};

// "too_short", "too_long", "slot", "second_stud_slot", "stud_clash", "lead_screw_clash",
// "intermediate_stud_clash", "clash".
std::string_view misfitName(Misfit misfit);

// A point of the banjo, with the lead screw at the origin and the stud straight above it at the
// stud distance used; the intermediate studs lie to the right.
struct Position {
    double x = 0;
    double y = 0;
};

// A gear that runs into a shaft's clearance, or into another gear.
struct Interference {
    Misfit misfit = Misfit::Clash; // StudClash, LeadScrewClash, IntermediateStudClash or Clash
    GearPosition gear = GearPosition::A;
    double tipRadius = 0;
    // IntermediateStudClash: the stud it runs into, 1 or 2 from the spindle side.
    int stud = 0;
    // Clash: the gear it runs into.
    GearPosition other = GearPosition::A;
    // The clearance around the shaft, or the other gear's tip radius.
    double allowance = 0;
    double distance = 0; // between the centres
};

// A train on the lathe: the checks that failed and where the intermediate studs go.
struct Fit {
    std::vector<Misfit> misfits; // empty when the train fits
    double c1 = 0;               // centre distance stud to the (first) intermediate stud
    double c2 = 0;               // on to the lead screw, or with two studs to the second stud
    double c3 = 0;               // with two studs, second stud to lead screw; else 0
    // The stud distance used: D itself, or for a range the middle of the part the train spans
    // (or the nearer end when it spans none).
    double studDistance = 0;
    // The banjo's angle in degrees at the lead screw, from the line to the stud to the line to the
    // intermediate stud in its slot (0 when they are one line, up to 180); the two mirror-image
    // settings share it. Where the train cannot span studDistance, the arms are drawn stretched
    // or folded.
    double banjoAngle = 0;
    std::vector<Position> studs;             // each intermediate stud, from the spindle side
    std::vector<Interference> interferences; // the clashes that failed, each with its numbers

    bool fits() const { return misfits.empty(); }
};

// Checks `teeth` on `geometry`. Each arm is module * (the two gears' teeth) / 2 + backlash; the
// train fits when the arms close the chain from the stud to the lead screw for some D in the
// stud distance, the stud next to the lead screw lies in the slot and the second stud in its
// reach (when given), every gear on an intermediate stud keeps its tips, plus the shaft's
// clearance, off the shafts before the gear it drives and after the gear that drives it (one
// stud: G[k] off the stud, G[m] off the lead screw; an idler is both), A and the last gear off
// the intermediate studs they do not mesh with, and no two gears of one plane on different
// shafts overlap unless they mesh (the lathe's own stud and lead screw gears excepted). A number
// that is not finite fails.
Fit checkFit(const Geometry& geometry, const TrainTeeth& teeth);
// The same for a train of whole tooth counts.
Fit checkFit(const Geometry& geometry, const GearTrain& train);

} // namespace lathe
