#include "lathe/lathe_document.h"

#include <algorithm>

#include "form/text_lines.h"
#include "form/trimmed.h"
#include "lathe/box_group_text.h"
#include "lathe/field_lines.h"

namespace lathe {
namespace {

// `text` as one line of a value: each run of line breaks a blank, blanks at the ends trimmed.
std::string oneLine(std::string_view text) {
    std::string line;
    bool inBreak = false;
    for (const char c : text) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (!lineBreak)
            line += c;
        else if (!inBreak)
            line += ' ';
        inBreak = lineBreak;
    }
    return std::string(form::trimmed(line));
}

} // namespace

LatheDocument::LatheDocument(std::string_view content) {
    m_byteOrderMark = content.starts_with(form::kByteOrderMark);
    if (m_byteOrderMark)
        content.remove_prefix(form::kByteOrderMark.size());
    while (!content.empty()) {
        const form::TextLine line = form::takeLine(content);
        m_lines.push_back({std::string(line.text), std::string(line.end)});
    }
    if (!m_lines.empty() && !m_lines.front().end.empty())
        m_newLineEnd = m_lines.front().end;
    // A last line without an end ends as new lines do if a line is ever added after it.
    m_missingFinalEnd = !m_lines.empty() && m_lines.back().end.empty();
    if (m_missingFinalEnd)
        m_lines.back().end = m_newLineEnd;
    for (int f = 0; f < kLatheFieldCount; ++f) {
        const auto field = static_cast<LatheField>(f);
        const FieldLines& lines = fieldLines(field);
        if (!lines.group)
            continue;
        const auto named = [&](const Line& line) { return lineName(line.text) == lines.name; };
        const auto boxed = [&](const Line& line) { return givesField(field, line.text); };
        if (std::ranges::none_of(m_lines, named) && std::ranges::any_of(m_lines, boxed))
            m_boxFields.push_back(field);
    }
}

std::string LatheDocument::valueOf(std::size_t line) const {
    const std::string_view text = m_lines[line].text;
    return std::string(form::trimmed(text.substr(text.find('=') + 1)));
}

std::string LatheDocument::fieldText(LatheField field) const {
    const FieldLines& lines = fieldLines(field);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (lineName(m_lines[i].text) == lines.name)
            return valueOf(i);
    }
    if (!lines.group)
        return {};
    // Box by box as the reader fills them: a box named twice holds what its last line gives.
    std::vector<std::string> boxTexts(static_cast<std::size_t>(lines.group->count));
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::optional<std::string_view> name = lineName(m_lines[i].text);
        if (const std::optional<int> place =
                name ? placeInGroup(*lines.group, *name) : std::nullopt)
            boxTexts[static_cast<std::size_t>(*place)] = valueOf(i);
    }
    return groupText(field, boxTexts);
}

void LatheDocument::setFieldText(LatheField field, std::string_view text) {
    const std::string shown = fieldText(field);
    const std::string value = oneLine(text);
    if (value == shown || form::trimmed(text) == shown)
        return;
    const FieldLines& lines = fieldLines(field);
    std::vector<std::pair<std::string, std::string>> written;
    if (!value.empty()) {
        const std::optional<std::vector<std::string>> boxTexts =
            std::ranges::find(m_boxFields, field) != m_boxFields.end()
                ? groupBoxTexts(field, value, unit())
                : std::nullopt;
        if (boxTexts) {
            const calc::BoxId first = lines.group->first;
            for (std::size_t i = 0; i < boxTexts->size(); ++i) {
                written.emplace_back(
                    calc::controlName({first.kind, first.index + static_cast<int>(i)}),
                    (*boxTexts)[i]);
            }
        } else {
            written.emplace_back(lines.name, value);
        }
    }
    writeLines(field, written);
}

// Puts each NAME=TEXT of `written` on the field's first line of that name, leaving a line whose
// value is already TEXT as it is, and the rest after the field's last line, or at the end of the
// file when it has none; the field's other lines go.
void LatheDocument::writeLines(LatheField field,
                               const std::vector<std::pair<std::string, std::string>>& written) {
    std::vector<bool> placed(written.size());
    std::vector<Line> lines;
    const auto placeRest = [&] {
        for (std::size_t j = 0; j < written.size(); ++j) {
            if (!placed[j])
                lines.push_back({written[j].first + "=" + written[j].second, m_newLineEnd});
            placed[j] = true;
        }
    };
    const auto lastOfField =
        std::ranges::find_if(m_lines.rbegin(), m_lines.rend(),
                             [&](const Line& line) { return givesField(field, line.text); });
    // Past every index when the field has no line.
    const auto lastIndex = static_cast<std::size_t>(m_lines.rend() - lastOfField) - 1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!givesField(field, m_lines[i].text)) {
            lines.push_back(std::move(m_lines[i]));
        } else {
            const std::string_view name = *lineName(m_lines[i].text);
            std::size_t j = 0;
            while (j < written.size() && (placed[j] || written[j].first != name))
                ++j;
            if (j < written.size()) {
                placed[j] = true;
                const bool same = valueOf(i) == written[j].second;
                lines.push_back(
                    same ? std::move(m_lines[i])
                         : Line{written[j].first + "=" + written[j].second, m_lines[i].end});
            }
        }
        if (i == lastIndex)
            placeRest();
    }
    placeRest();
    // Lines that met here may not have met in the file: a lone CR before a blank line ended by LF
    // would read as one CRLF end, and the blank line would be gone.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].end == "\r" && lines[i].text.empty() && lines[i].end == "\n")
            lines[i].end = "\r\n";
    }
    m_lines = std::move(lines);
}

LengthUnit LatheDocument::unit() const {
    return parseLengthUnit(fieldText(LatheField::Unit)).value_or(LengthUnit::Millimetre);
}

std::string LatheDocument::content() const {
    std::string content(m_byteOrderMark ? form::kByteOrderMark : "");
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        content += m_lines[i].text;
        // A blank line left last keeps its end even so: without one it would be no line.
        const bool endless =
            i + 1 == m_lines.size() && m_missingFinalEnd && !m_lines[i].text.empty();
        if (!endless)
            content += m_lines[i].end;
    }
    return content;
}

result::Expected<Lathe, FieldError> LatheDocument::lathe() const {
    result::Expected<Lathe, LatheError> read = readLathe(content());
    if (read)
        return std::move(*read);
    LatheError error = std::move(read).error();
    const auto index = static_cast<std::size_t>(error.line) - 1;
    std::optional<LatheField> field =
        error.line >= 1 && index < m_lines.size() ? fieldOfLine(m_lines[index].text) : std::nullopt;
    // A key the file lacks is its field's fault.
    if (const std::optional<std::size_t> key = keyIndex(error.reason.key); error.line == 0 && key)
        field = kLatheKeys[*key].field;
    return result::Unexpected(FieldError{field, std::move(error)});
}

} // namespace lathe
