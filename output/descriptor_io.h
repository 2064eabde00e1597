#pragma once

#include <string>
#include <string_view>

#include "form/descriptor.h"

namespace output {

using form::Descriptor;

// Writes all of `contents` at the descriptor's offset; false with errno set when it cannot.
bool writeAll(int descriptor, std::string_view contents);

// Reads from the descriptor's offset to the end into `contents`; false with errno set when it
// cannot.
bool readAll(int descriptor, std::string& contents);

} // namespace output
