#include "calc/report.h"

#include <algorithm>
#include <utility>

#include "calc/texts.h"
#include "calc/utf.h"

namespace calc {
namespace {

// A progress line is looked for only among the last 41 code units of the report.
constexpr std::size_t kProgressLineReach = 41;

} // namespace

void Report::appendLine(std::u16string_view text) {
    std::u16string& out = buffer();
    out += text;
    out += kLineEnd;
    passOnFinished();
}

void Report::putProgressLine(std::u16string_view line) {
    // A progress line is found only among the last 41 code units (from 1-based position
    // Len - 40): a train line is longer than that, so once a train follows the progress line it
    // is no longer found and stays as the heading of its example.
    std::u16string& text = buffer();
    std::size_t from = text.size() > kProgressLineReach ? text.size() - kProgressLineReach : 0;
    std::size_t found = text.find(kProgressMark, from);
    if (found != std::u16string::npos) {
        text.resize(found);
        m_unchangedPrefix = std::min(m_unchangedPrefix, found);
    }
    appendLine(line);
}

void Report::publish(Form& form) {
    if (m_storage || m_sink)
        return; // the box holds every line already, or the report is passed on
    if (std::u16string* storage = form.reportStorage()) {
        *storage = std::move(m_text);
        m_text = std::u16string();
        m_storage = storage;
        return;
    }
    form.setReport(m_text, m_unchangedPrefix);
    m_unchangedPrefix = m_text.size();
}

void Report::finish(Form& form) {
    if (!m_sink) {
        publish(form);
        return;
    }
    m_sink->write(m_text);
    m_text.clear();
}

void Report::appendInPieces(std::u16string_view text) {
    for (; !text.empty(); text.remove_prefix(std::min(text.size(), kPieceUnits))) {
        m_text += text.substr(0, kPieceUnits);
        passOnFinished();
    }
}

void Report::passOnPiece() {
    std::size_t finished = m_text.size() - kProgressLineReach;
    if (isHighSurrogate(m_text[finished - 1]))
        --finished; // the pair goes with the next piece
    m_sink->write(std::u16string_view(m_text).substr(0, finished));
    m_text.erase(0, finished);
}

} // namespace calc
