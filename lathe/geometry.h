#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/run_listener.h"

namespace lathe {

// Lengths from LOW to HIGH inclusive; a single length has LOW == HIGH.
struct LengthRange {
    double low = 0;
    double high = 0;
};

// Where the change gears sit on a lathe, every length in the lathe's own unit. The spindle-side
// gear S turns on the stud; G[m] and G[k] share the intermediate stud, which the banjo holds in
// its slot; G[q] turns on the lead-screw (gearbox input) shaft, about which the banjo swings.
struct Geometry {
    double module = 0;               // pitch-circle diameter per tooth
    LengthRange studDistance;        // D, stud to lead screw; a range when the stud moves
    std::optional<LengthRange> slot; // the reach of the banjo's slot, from the lead screw
    double studClearance = 0;        // radius around the stud that G[k] must keep clear of
    double leadScrewClearance = 0;   // radius around the lead screw that G[m] must keep clear of
    double backlash = 0;             // added to both centre distances, so the meshes do not bind
};

// The tooth counts of a train: S drives G[m]; G[k], riding with G[m], drives G[q]. In fixed mode
// G[q] is the lead-screw-side gear the lathe carries.
struct TrainGears {
    double spindle = 0;   // S
    double driven = 0;    // G[m]
    double driver = 0;    // G[k]
    double leadScrew = 0; // G[q]
};

// The radius of a gear's pitch circle and of its tip circle, one module further out.
// Inline, so that the checks below keep them inlined in position-independent code.
inline double pitchRadius(double module, double teeth) {
    return module * teeth / 2;
}
inline double tipRadius(double module, double teeth) {
    return module * (teeth + 2) / 2;
}

// The gears of a train the run listed; in fixed mode its lead-screw gear is the existing one.
TrainGears trainGears(const calc::ListedTrain& train);

// Why a train does not fit, in the order the checks are reported.
enum class Misfit {
    TooShort,      // c1 + c2 < D: the train cannot span the stud distance
    TooLong,       // |c1 - c2| > D: one mesh reaches past the other shaft
    Slot,          // c2 lies outside the banjo's slot
    StudClash,     // G[k]'s tips, with the clearance, run into the stud
    LeadScrewClash // G[m]'s tips, with the clearance, run into the lead screw
};

// "too_short", "too_long", "slot", "stud_clash", "lead_screw_clash".
std::string_view misfitName(Misfit misfit);

// A train on the lathe: the checks that failed and where the intermediate stud goes.
struct Fit {
    std::vector<Misfit> misfits; // empty when the train fits
    double c1 = 0;               // centre distance stud to intermediate stud
    double c2 = 0;               // centre distance intermediate stud to lead screw
    // The stud distance used: D itself, or for a range the middle of the part the train spans
    // (or the nearer end when it spans none).
    double studDistance = 0;
    // The banjo's angle in degrees at the lead screw, from the line to the stud to the line to the
    // intermediate stud (0 when they are one line, up to 180); the two mirror-image settings
    // share it. Where the train cannot span studDistance, the arms are drawn stretched or folded.
    double banjoAngle = 0;

    bool fits() const { return misfits.empty(); }
};

// Checks `gears` on `geometry`: with c1 = module * (S + G[m]) / 2 + backlash and
// c2 = module * (G[k] + G[q]) / 2 + backlash, the train fits when |c1 - c2| <= D <= c1 + c2 for
// some D in the stud distance, c2 lies in the slot (when there is one),
// module * (G[k] + 2) / 2 + stud clearance <= c1 and
// module * (G[m] + 2) / 2 + lead-screw clearance <= c2. A number that is not finite fails.
Fit checkFit(const Geometry& geometry, const TrainGears& gears);

} // namespace lathe
