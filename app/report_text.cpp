#include "app/report_text.h"

#include <algorithm>

ReportText::ReportText() : m_lineStarts{0} {}

int ReportText::assign(QStringView text, qsizetype unchangedPrefix) {
    qsizetype kept = std::min({unchangedPrefix, m_text.size(), text.size()});
    m_text.truncate(kept);
    m_text.append(text.mid(kept));
    // Start at the line before the kept end, so that a CR kept at the end joins an LF after it.
    const int first = lineAt(std::max<qsizetype>(kept - 1, 0));
    indexFrom(first);
    return first;
}

QStringView ReportText::line(int line) const {
    const qsizetype start = lineStart(line);
    return QStringView(m_text).mid(start, lineEnd(line) - start);
}

qsizetype ReportText::lineEnd(int line) const {
    if (line + 1 == lineCount())
        return m_text.size();
    qsizetype end = m_lineStarts[line + 1] - 1; // the LF or the lone CR
    if (end > m_lineStarts[line] && m_text[end] == u'\n' && m_text[end - 1] == u'\r')
        --end;
    return end;
}

int ReportText::lineAt(qsizetype position) const {
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), position);
    return static_cast<int>(after - m_lineStarts.cbegin()) - 1;
}

void ReportText::indexFrom(int line) {
    m_lineStarts.resize(line + 1);
    const QStringView text(m_text);
    for (qsizetype at = m_lineStarts.back(); at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\n' || (c == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')))
            m_lineStarts.append(at + 1);
    }
}
