#pragma once

#include <string>

#include "draw/module_function.h"
#include "draw/train_on_lathe.h"
#include "output/format.h"
#include "output/language.h"

namespace draw {

// The drawing of a train as the drawing module exports it, for the runner, which loads the module
// only when it draws (see chart_module.h). Appends draw::trainDrawing(picture, format, language),
// format Pdf or Svg, to `document`.
using TrainDrawingFunction = void (*)(const TrainOnLathe& picture, output::Format format,
                                      output::Language language, std::string& document);

inline constexpr ModuleFunction<TrainDrawingFunction> kTrainDrawing{"changegear_train_drawing"};

} // namespace draw
