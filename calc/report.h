#pragma once

#include <string>
#include <string_view>

#include "calc/form.h"

namespace calc {

// The report a run writes into Text6. Lines are appended to a buffer of the run's own (appending
// never copies the report); publish() hands the text to the window, which only shows it when it
// processes events, so publishing before each yield, message and the end of the run shows
// exactly what writing the box line by line would show. A form that offers its own storage for
// the box gets the buffer itself at the first publish, and the lines from then on.
class Report {
public:
    void append(std::u16string_view text) { buffer() += text; }
    // Makes room for `extra` more code units, so that appending them copies nothing.
    void reserve(std::size_t extra) { buffer().reserve(buffer().size() + extra); }
    // Appends `text` and a CR LF line end.
    void appendLine(std::u16string_view text);
    // Replaces the last progress line with `line` when it is still the last line of the report;
    // otherwise appends it below the trains listed since.
    void putProgressLine(std::u16string_view line);

    const std::u16string& text() const { return m_storage ? *m_storage : m_text; }
    // Shows the report in `form`'s report box; a report is published to one form only.
    void publish(Form& form);

private:
    std::u16string& buffer() { return m_storage ? *m_storage : m_text; }

    std::u16string m_text;
    std::u16string* m_storage = nullptr; // the form's own storage, once it holds the report
    std::size_t m_unchangedPrefix = 0;   // code units the window already holds
};

} // namespace calc
