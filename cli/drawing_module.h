#pragma once

#include <string>

namespace cli {

// The function the drawing module (beside the runner, loaded at first use and kept loaded)
// exports as `symbol`. Returns nothing, with the reason in `error`, when the module cannot be
// loaded or lacks the symbol.
void* drawingModuleSymbol(const char* symbol, std::string& error);

} // namespace cli
