#pragma once

#include <initializer_list>
#include <string_view>

#include "output/format.h"
#include "result/expected.h"

namespace cli {

// The format among `accepted` that `name` selects ("text", "pdf", ...); fails with "takes A, B or
// C, not "NAME"", naming the accepted formats in the order given.
result::Expected<output::Format> parseFormat(std::string_view name,
                                             std::initializer_list<output::Format> accepted);

} // namespace cli
