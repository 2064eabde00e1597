// The editable lathe file on any bytes: it keeps them as they are and reads them as the lathe
// reader does; a field set to what it shows changes nothing, and a field set to the input's last
// line, typed into each field in turn, changes no other line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/text_lines.h"
#include "fuzz/fuzz_check.h"
#include "lathe/field_lines.h"
#include "lathe/lathe_document.h"

namespace {

// The lines of `content` other than the field's, without their line ends, after the byte order
// mark when the file has one.
std::vector<std::string_view> otherLines(std::string_view content, lathe::LatheField field,
                                         bool byteOrderMark) {
    if (byteOrderMark)
        content.remove_prefix(form::kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const std::string_view line = form::takeLine(content).text;
        if (!lathe::givesField(field, line))
            lines.push_back(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::string_view typed = content.substr(content.rfind('\n') + 1);
    const lathe::LatheDocument document(content);
    fuzzCheck(document.content() == content, "the document keeps the file byte for byte");
    const auto read = lathe::readLathe(content);
    const auto lathe = document.lathe();
    fuzzCheck(read.has_value() == lathe.has_value(), "the document reads as the reader");
    fuzzCheck(read || (lathe.error().error.line == read.error().line &&
                       lathe::describe(lathe.error().error) == lathe::describe(read.error())),
              "the document's fault is the reader's");
    for (int f = 0; f < lathe::kLatheFieldCount; ++f) {
        const auto field = static_cast<lathe::LatheField>(f);
        lathe::LatheDocument edited = document;
        edited.setFieldText(field, document.fieldText(field));
        fuzzCheck(edited.content() == content, "a field set to what it shows changes nothing");
        edited.setFieldText(field, typed);
        const bool mark = content.starts_with(form::kByteOrderMark);
        fuzzCheck(otherLines(edited.content(), field, mark) == otherLines(content, field, mark),
                  "setting a field changes no other line");
    }
    return 0;
}
