#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "result/expected.h"

namespace form {

// A line of a form or lathe file that was rejected, and why.
struct LineError {
    int line = 0; // counted from 1; 0 for the file as a whole
    std::string reason;
};

// "line N: reason" (or the reason alone for the file as a whole).
std::string describe(const LineError& error);

// Sets one box from `assignment`, UTF-8 "NAME=TEXT": NAME a control name exactly as the window
// names it, TEXT everything after the first "=" as typed; Check1 takes "0" or "1". Fails with the
// reason when the assignment is rejected; `state` is then unchanged.
result::Expected<void> applyAssignment(calc::FormState& state, std::string_view assignment);

// Hands every line of `content` that holds something to `readLine`, in order. A line ends at LF,
// CRLF or a lone CR (form::takeLine); blank lines and lines starting with "#" are skipped, as is a
// UTF-8 byte order mark at the start. Stops at the first line `readLine` rejects and fails with it,
// its number counted from 1 over every line.
result::Expected<void, LineError> forEachLine(
    std::string_view content,
    const std::function<result::Expected<void>(int lineNumber, std::string_view line)>& readLine);

// Applies every NAME=TEXT line of `content` to `state`, in order, by the rules above. Fails with
// "line N: reason" for the first rejected line.
result::Expected<void> readForm(calc::FormState& state, std::string_view content);

} // namespace form
