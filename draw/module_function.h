#pragma once

namespace draw {

// An entry point of the drawing module: the name it is exported under, typed by its signature, so
// that a program loading the module converts the symbol to the one type its name stands for.
template <class Function> struct ModuleFunction { const char* symbol; };

} // namespace draw
