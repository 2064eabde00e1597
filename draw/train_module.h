#pragma once

#include <string>

#include "draw/train_on_lathe.h"

namespace draw {

// The drawing of a train as the drawing module exports it, for the runner, which loads the module
// only when it draws (see chart_module.h). Appends draw::trainDrawing(picture, PDF or SVG) to
// `document`.
using TrainDrawingFunction = void (*)(const TrainOnLathe& picture, bool svg, std::string& document);

// The name under which the module exports its TrainDrawingFunction.
inline constexpr const char* kTrainDrawingSymbol = "changegear_train_drawing";

} // namespace draw
