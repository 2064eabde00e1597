#include "calc/report.h"

#include <algorithm>

#include "calc/texts.h"

namespace calc {

void Report::appendLine(std::u16string_view text) {
    m_text += text;
    m_text += kLineEnd;
}

void Report::putProgressLine(std::u16string_view line) {
    // A progress line is found only among the last 41 code units (from 1-based position
    // Len - 40): a train line is longer than that, so once a train follows the progress line it
    // is no longer found and stays as the heading of its example.
    std::size_t from = m_text.size() > 41 ? m_text.size() - 41 : 0;
    std::size_t found = m_text.find(kProgressMark, from);
    if (found != std::u16string::npos) {
        m_text.resize(found);
        m_unchangedPrefix = std::min(m_unchangedPrefix, found);
    }
    appendLine(line);
}

void Report::publish(Form& form) {
    form.setReport(m_text, m_unchangedPrefix);
    m_unchangedPrefix = m_text.size();
}

} // namespace calc
