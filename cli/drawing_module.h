#pragma once

#include <string>
#include <utility>

#include "draw/module_function.h"
#include "result/expected.h"

namespace cli {

// The address the drawing module (beside the runner, loaded at first use and kept loaded) exports
// as `symbol`. Fails with the reason when the module cannot be loaded or lacks the symbol.
result::Expected<void*> drawingModuleSymbol(const char* symbol);

// The drawing module's function `entry`, typed by its signature. Fails with the reason when the
// module cannot be loaded or lacks it.
template <class Function>
result::Expected<Function> loadDrawingFunction(draw::ModuleFunction<Function> entry) {
    const result::Expected<void*> symbol = drawingModuleSymbol(entry.symbol);
    if (!symbol)
        return result::Unexpected(symbol.error());
    return reinterpret_cast<Function>(*symbol);
}

// The document the drawing module's `entry` appends to an empty string when called with
// `arguments` (see draw/chart_module.h). Fails with the reason when the module cannot be loaded.
template <class Function, class... Arguments>
result::Expected<std::string> drawWithModule(draw::ModuleFunction<Function> entry,
                                             Arguments&&... arguments) {
    const result::Expected<Function> function = loadDrawingFunction(entry);
    if (!function)
        return result::Unexpected(function.error());
    std::string document;
    (*function)(std::forward<Arguments>(arguments)..., document);
    return document;
}

} // namespace cli
