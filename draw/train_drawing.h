#pragma once

#include <string>

#include "draw/canvas.h"
#include "draw/train_on_lathe.h"
#include "output/language.h"

namespace draw {

// The train drawn to scale as one PDF page or SVG sheet: the lead screw at the bottom, the stud
// straight above it at the stud distance used, the intermediate stud at the banjo's angle to the
// right; pitch circles solid, tip circles dashed, the shafts with their clearance circles and the
// banjo's slot; c1, c2, D and the banjo angle marked. What fails a check is drawn in red: the arm
// that cannot reach, the slot, or the clearance and the tip circle that clash. Every text is in
// `language`.
std::string trainDrawing(const TrainOnLathe& picture, output::Format format,
                         output::Language language);

} // namespace draw
