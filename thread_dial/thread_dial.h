#pragma once

#include <span>

#include <gmpxx.h>

#include "thread_dial/advice.h"

namespace thread_dial {

// How the dial is worked out, for a lead screw of pitch P, a dial gear of N teeth meshing it and
// a dial of M marks, and a thread of lead L (all of one start: a multi-start thread by its lead):
// - With the half-nut open the screw turns the dial one tooth per turn; closed, the carriage
//   moves with the screw and the dial stands. So the dial reads the carriage's place against the
//   screw's thread: one tooth is P of carriage travel, a turn N·P, a mark N·P/M.
// - The half-nut closes only where its teeth meet the screw's thread: at whole teeth of the dial.
//   Where P is a whole number of leads, every such place is in the groove: close it anywhere.
// - Otherwise the carriage, after running back, is in the groove iff it has moved a whole number
//   of leads against the screw's thread. The dial shows only where in its turn it is, not how
//   many turns lie between, so N·P must be a whole number of leads, or no mark is safe.
// - Then mark k (from the first pass's mark) is safe iff k·N/M is a whole tooth and k·N·P/M a
//   whole number of leads: the safe marks are the multiples of the least such k, the step, a
//   divisor of M (as k = M, one turn, is safe).
// Each gear in `gears` is tried and the one with the most safe marks (the smallest step) fitted,
// the smaller gear among equals. `leadScrewPitch` and `lead` are in one unit, above 0; every
// gear and `marks` above 0.
Advice halfNutAdvice(const mpq_class& leadScrewPitch, std::span<const int> gears, int marks,
                     const mpq_class& lead);

} // namespace thread_dial
