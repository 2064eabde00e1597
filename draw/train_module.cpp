#include "draw/train_module.h"

#include <type_traits>

#include "draw/train_drawing.h"

// C linkage gives the exported function a name that dlsym finds as written.
extern "C" __attribute__((visibility("default"))) void
changegear_train_drawing(const draw::TrainOnLathe& picture, output::Format format,
                         output::Language language, std::string& document) {
    document += draw::trainDrawing(picture, format, language);
}

// The runner and the module must agree on the signature.
static_assert(std::is_same_v<decltype(&changegear_train_drawing), draw::TrainDrawingFunction>);
