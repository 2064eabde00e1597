/*
 * Reads a filled-in form: FilledLines walks the content, dropping a leading byte order mark and
 * skipping blank and comment lines while still counting them, and readForm passes each remaining
 * line to applyAssignment, which splits NAME=TEXT and sets Check1 or the named box in the form
 * state. The first rejected line stops the read, its number put before the reason.
 */
#include "form/form_reader.h"

#include <utility>

#include "calc/box_id.h"
#include "calc/utf.h"
#include "form/quoted.h"
#include "form/text_lines.h"

namespace form {
namespace {

constexpr std::string_view kCheckName = "Check1";

// An empty line counts as blank too, since find_first_not_of then finds nothing.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

result::Expected<void> applyAssignment(calc::FormState& state, std::string_view assignment) {
    // Validating the whole assignment first makes every quoted piece below safe to print. It is
    // converted once: a box's text may be megabytes long.
    std::optional<std::u16string> wide = calc::utf8ToUtf16(assignment);
    if (!wide)
        return result::Unexpected("not valid UTF-8");
    // "=" is one byte, so its first offset splits the line: "A=b=c" gives name "A" and text "b=c".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return result::Unexpected("no \"=\" in " + quotedValue(assignment) +
                                  ", expected NAME=TEXT");
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);

    if (name == kCheckName) {
        if (text != "0" && text != "1")
            return result::Unexpected("Check1 takes 0 or 1, not " + quotedValue(text));
        state.check1 = text == "1";
        return {};
    }
    const std::optional<calc::BoxId> box = calc::parseControlName(name);
    if (!box)
        return result::Unexpected("unknown control name " + quotedValue(name));
    if (*box == calc::Text6)
        return result::Unexpected("Text6 is the report, not an input");
    wide->erase(0, wide->find(u'=') + 1); // "=" is one code unit in both forms
    // Every rejection above returns before this point, so a failed assignment leaves `state` as it
    // was.
    state.text(*box) = std::move(*wide);
    return {};
}

FilledLines::FilledLines(std::string_view content) : m_rest(content) {
    if (m_rest.starts_with(kByteOrderMark))
        m_rest.remove_prefix(kByteOrderMark.size());
}

std::optional<FilledLine> FilledLines::next() {
    while (!m_rest.empty()) {
        ++m_number;
        const std::string_view line = takeLine(m_rest).text;
        // Only a "#" in the first column marks a comment; "  #x" goes on to applyAssignment.
        if (!isBlank(line) && !line.starts_with('#'))
            return FilledLine{m_number, line};
    }
    return std::nullopt;
}

result::Expected<void> readForm(calc::FormState& state, std::string_view content) {
    FilledLines lines(content);
    while (const std::optional<FilledLine> line = lines.next()) {
        // Lines applied before the failing one stay in `state`; nothing is rolled back.
        if (result::Expected<void> applied = applyAssignment(state, line->text); !applied)
            return result::Unexpected("line " + std::to_string(line->number) + ": " +
                                      applied.error());
    }
    return {};
}

} // namespace form
