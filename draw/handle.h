#pragma once

#include <memory>

namespace draw {

// A deleter that hands an object back to the C library function `free`.
template <auto free> struct FreeWith {
    template <typename T> void operator()(T* object) const { free(object); }
};

// The one owner of an object of a C library (cairo, pango) that `free` releases: it moves but is
// never copied, so the object is released exactly once.
template <typename T, auto free> using Handle = std::unique_ptr<T, FreeWith<free>>;

} // namespace draw
