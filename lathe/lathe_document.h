#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lathe/lathe_file.h"
#include "lathe/lathe_keys.h"
#include "result/expected.h"

namespace lathe {

// A value of the document that does not read: the field it is in, or that the file lacks (none
// when the fault is not one field's, as with a line the editor does not show), and the lathe
// reader's own reason.
struct FieldError {
    std::optional<LatheField> field;
    LatheError error;
};

// A lathe file as an editor holds it: its lines as they were read, so that saving changes only
// the lines whose values changed and keeps comments, blank lines, their order and each line's
// end (LF, CRLF or a lone CR, as form::takeLine splits them). A field the
// file gives as box lines (gearbox-boxes.lathe) is written back as box lines; one it gives by a
// key, or not at all, by its key, a new key going at the end.
class LatheDocument {
public:
    // A new lathe: no lines, so the design values.
    LatheDocument() = default;
    // The file's `content`, as it is; reading it is lathe().
    explicit LatheDocument(std::string_view content);

    // The field's value as the editor shows it: a key's text as written (trimmed); a group of
    // box lines as the key would write it ("20, 25x2, 30"); "" when the file does not give it.
    std::string fieldText(LatheField field) const;
    // Sets the field to `text` as typed; "" removes its line or lines. Other lines stay as they
    // are, byte for byte, and so does the file when `text` is what fieldText shows. The text is
    // trimmed of blanks at its ends, and a line break in it becomes a blank: a value is one line.
    // A field the file gave as box lines is written as box lines while its boxes can hold the
    // value exactly; else, as while the value does not read, by its key in the group's place, so
    // that lathe() gives the reader's reason for it, and as box lines again once they can.
    void setFieldText(LatheField field, std::string_view text);

    // The file's text: what saving writes.
    std::string content() const;
    // The lathe the content describes (lathe::readLathe), or the first value that does not read.
    result::Expected<Lathe, FieldError> lathe() const;

private:
    struct Line {
        std::string text; // without its line end
        std::string end;  // "\n", "\r\n" or "\r", kept as the file had it
    };

    // The text after the first "=" of line `line`, trimmed.
    std::string valueOf(std::size_t line) const;
    void writeLines(LatheField field,
                    const std::vector<std::pair<std::string, std::string>>& written);
    LengthUnit unit() const;

    std::vector<Line> m_lines;
    std::string m_newLineEnd = "\n"; // new lines end as the file's first line does
    bool m_byteOrderMark = false;
    bool m_missingFinalEnd = false;      // the file's last line has no end, and so keeps none
    std::vector<LatheField> m_boxFields; // the fields the file gave as box lines
};

} // namespace lathe
