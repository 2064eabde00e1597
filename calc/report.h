#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/form.h"
#include "calc/report_sink.h"

namespace calc {

// The report a run writes into Text6. Lines are appended to a buffer of the run's own (appending
// never copies the report); publish() hands the text to the window, which only shows it when it
// processes events, so publishing before each yield, message and the end of the run shows
// exactly what writing the box line by line would show. A form that offers its own storage for
// the box gets the buffer itself at the first publish, and the lines from then on.
//
// A report with a sink is passed on instead, a piece at a time: the buffer then holds only what
// is not passed on yet, and never much more than a piece.
class Report {
public:
    explicit Report(ReportSink* sink = nullptr) : m_sink(sink) {}

    void append(std::u16string_view text) {
        if (m_sink && text.size() > kPieceUnits) {
            appendInPieces(text);
            return;
        }
        buffer() += text;
        passOnFinished();
    }
    // Whether the report is passed on a piece at a time rather than held whole.
    bool passesOn() const { return m_sink != nullptr; }
    // Whether the report is dropped as it is passed on, so that its lines need not be made.
    bool dropped() const { return m_sink && !m_sink->keepsText(); }
    // Makes room for `extra` more code units of a report held whole, so that appending them
    // copies nothing.
    void reserve(std::size_t extra) {
        if (!m_sink)
            buffer().reserve(buffer().size() + extra);
    }
    // Appends `text` and a CR LF line end.
    void appendLine(std::u16string_view text);
    // Replaces the last progress line with `line` when it is still the last line of the report;
    // otherwise appends it below the trains listed since.
    void putProgressLine(std::u16string_view line);

    // The report's text, or with a sink the part not passed on yet.
    const std::u16string& text() const { return m_storage ? *m_storage : m_text; }
    // Shows the report in `form`'s report box; a report is published to one form only.
    void publish(Form& form);
    // Publishes the report as the run ends; a report with a sink is passed on to its end.
    void finish(Form& form);

private:
    std::u16string& buffer() { return m_storage ? *m_storage : m_text; }
    // Passes on all but the tail that a progress line may still replace, once a piece has
    // gathered: a piece stays in the processor's cache while it is written out.
    void passOnFinished() {
        if (m_sink && m_text.size() >= kPieceUnits)
            passOnPiece();
    }
    void passOnPiece();
    // Appends a text longer than a piece (a box may hold megabytes) a piece at a time, so that the
    // buffer never holds it whole.
    void appendInPieces(std::u16string_view text);

    static constexpr std::size_t kPieceUnits = 64 * 1024;

    std::u16string m_text;
    ReportSink* m_sink = nullptr;
    std::u16string* m_storage = nullptr; // the form's own storage, once it holds the report
    std::size_t m_unchangedPrefix = 0;   // code units the window already holds
};

} // namespace calc
