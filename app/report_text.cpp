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
    const qsizetype size = text.size();
    // Searching for the next CR and the next LF finds the line ends of a long report several
    // times faster than looking at each character in turn.
    const auto next = [&](char16_t c, qsizetype from) {
        const qsizetype at = text.indexOf(c, from);
        return at < 0 ? size : at;
    };
    qsizetype at = m_lineStarts.back();
    qsizetype cr = next(u'\r', at);
    qsizetype lf = next(u'\n', at);
    while (true) {
        qsizetype end; // the line end's last character
        if (cr < lf && (cr + 1 != lf || lf == size))
            end = cr; // a lone CR
        else if (lf < size)
            end = lf; // LF, or CR LF
        else
            break;
        at = end + 1;
        m_lineStarts.append(at);
        if (cr < at)
            cr = next(u'\r', at);
        if (lf < at)
            lf = next(u'\n', at);
    }
}
