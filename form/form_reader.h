#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/form_state.h"
#include "result/expected.h"

namespace form {

// Sets one box from `assignment`, UTF-8 "NAME=TEXT": NAME a control name exactly as the window
// names it, TEXT everything after the first "=" as typed; Check1 takes "0" or "1". Fails with the
// reason when the assignment is rejected; `state` is then unchanged.
result::Expected<void> applyAssignment(calc::FormState& state, std::string_view assignment);

// A line of a form or lathe file that holds something, and its number counted from 1 over every
// line.
struct FilledLine {
    int number = 0;
    std::string_view text;
};

// The lines of `content` that hold something, in order. A line ends at LF, CRLF or a lone CR
// (form::takeLine); blank lines and lines starting with "#" are skipped, as is a UTF-8 byte
// order mark at the start.
class FilledLines {
public:
    explicit FilledLines(std::string_view content);
    // The next line that holds something; none once the content is through.
    std::optional<FilledLine> next();

private:
    std::string_view m_rest;
    int m_number = 0;
};

// Applies every NAME=TEXT line of `content` to `state`, in order, by the rules above. Fails with
// "line N: reason" for the first rejected line.
result::Expected<void> readForm(calc::FormState& state, std::string_view content);

} // namespace form
