#pragma once

#include <string>
#include <utility>

#include "draw/module_function.h"
#include "result/expected.h"

namespace cli {

// The address the drawing module (beside the runner, loaded at first use and kept loaded) exports
// as `symbol`. Fails with the reason when the module cannot be loaded or lacks the symbol.
result::Expected<void*> drawingModuleSymbol(const char* symbol);

// The document the drawing module's `entry` draws from `arguments` (see draw/chart_module.h).
// Fails with the reason when the module cannot be loaded.
template <class... Parameters, class... Arguments>
result::Expected<std::string> drawWithModule(draw::ModuleFunction<void (*)(Parameters...)> entry,
                                             Arguments&&... arguments) {
    const result::Expected<void*> symbol = drawingModuleSymbol(entry.symbol);
    if (!symbol)
        return result::Unexpected(symbol.error());
    std::string document;
    reinterpret_cast<void (*)(Parameters...)> (*symbol)(std::forward<Arguments>(arguments)...,
                                                        document);
    return document;
}

} // namespace cli
