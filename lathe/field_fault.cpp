#include "lathe/field_fault.h"

#include <string_view>
#include <vector>

#include "form/text_lines.h"
#include "form/value_text.h"
#include "lathe/key_readers.h"

namespace lathe {
namespace {

// Whether `text` reads as the value of `key` alone, before any other key of the file.
bool readsAlone(const LatheKey& key, std::string_view text) {
    KeyValues values;
    return key.read(key.name, text, values).has_value();
}

// Line `number` of `content`, counted from 1 over every line as the reader counts them.
std::string lineOf(std::string_view content, int number) {
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    for (int line = 1; !content.empty(); ++line) {
        const form::TextLine taken = form::takeLine(content);
        if (line == number)
            return std::string(taken.text);
    }
    return {};
}

// The fault between fields of a value that reads alone: the geometry's tooth size or stud
// distance; none found, the value as a whole.
FieldFault faultWithOthers(const LatheDocument& document, LatheField field, std::string text) {
    const auto given = [&](LatheField other) { return !document.fieldText(other).empty(); };
    const bool toothSize = given(LatheField::Module) || given(LatheField::DiametralPitch);
    if (given(LatheField::Module) && given(LatheField::DiametralPitch))
        return {field, FaultKind::ToothSizeTwice, std::move(text)};
    if (keyOf(field).geometry && !toothSize)
        return {field, FaultKind::NeedsToothSize, std::move(text)};
    if (keyOf(field).geometry && !given(LatheField::StudDistance))
        return {field, FaultKind::NeedsStudDistance, std::move(text)};
    return {field, FaultKind::Unreadable, std::move(text)};
}

} // namespace

FieldFault faultOf(const LatheDocument& document, const FieldError& error) {
    if (!error.field)
        return {std::nullopt, FaultKind::Line, lineOf(document.content(), error.error.line), 0,
                error.error.line};
    const LatheField field = *error.field;
    std::string text = document.fieldText(field);
    const LatheKey& key = keyOf(field);
    if (!key.read)
        return {field, FaultKind::Unreadable, std::move(text)};
    if (readsAlone(key, text))
        return faultWithOthers(document, field, std::move(text));
    // A list's fault is its first entry that does not read alone; with every entry read, their
    // number.
    if (!key.boxes)
        return {field, FaultKind::Unreadable, std::move(text)};
    const std::vector<std::string_view> entries = form::listEntries(text);
    if (field == LatheField::ExistingPair) {
        for (const std::string_view entry : entries)
            if (!readsAlone(keyOf(LatheField::Gears), entry) || entry.find('x') != entry.npos)
                return {field, FaultKind::Unreadable, std::string(entry)};
        return {field, FaultKind::NotAPair, std::move(text), 2};
    }
    for (const std::string_view entry : entries)
        if (!readsAlone(key, entry))
            return {field, FaultKind::Unreadable, std::string(entry)};
    return {field, FaultKind::TooMany, std::move(text), boxGroup(*key.fills[0]).count};
}

} // namespace lathe
