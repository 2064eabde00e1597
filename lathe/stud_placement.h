#pragma once

#include <span>
#include <vector>

#include "lathe/geometry.h"

namespace lathe {

// Where a train's intermediate studs go on the banjo.
struct StudPlacement {
    std::vector<Position> studs; // from the spindle side
    double banjoAngle = 0;       // in degrees, as Fit gives it
};

// The studs for `arms` (c1, c2 for one stud; c1, c2, c3 for two) with the stud at `studDistance`
// above the lead screw, the first stud to the right. One stud: where its arms meet. Two studs:
// the second stud at the middle of the distances from the lead screw that its arms and its reach
// allow (the end nearer its reach when they allow none within it), the other on the far side
// from the stud, so that the chain bends outwards. Arms that cannot meet are laid straight.
StudPlacement placeStuds(const Geometry& geometry, double studDistance,
                         std::span<const double> arms);

} // namespace lathe
