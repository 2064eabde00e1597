#pragma once

#include <string>

#include "draw/canvas.h"
#include "draw/train_on_lathe.h"
#include "output/language.h"

namespace draw {

// The train drawn to scale as one PDF page or SVG sheet: the lead screw at the bottom, the stud
// straight above it at the stud distance used, the intermediate stud or studs to the right where
// the fit puts them, the one next to the lead screw at the banjo's angle; pitch circles solid,
// tip circles dashed, the shafts with their clearance circles, the banjo's slot and the second
// stud's reach; the arms c1, c2 (c3), D and the banjo angle marked. What fails a check is drawn
// in red: the arm that cannot reach, a slot, or the clearance and the tip circles that clash.
// Every text is in `language`.
std::string trainDrawing(const TrainOnLathe& picture, output::Format format,
                         output::Language language);

} // namespace draw
