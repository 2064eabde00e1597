/*
 * Keeps one cached width per report line and the widest of them, re-measuring only the lines from
 * the first changed one on.
 */
#include "app/line_widths.h"

#include <algorithm>

#include "app/line_metrics.h"
#include "app/report_text.h"

void LineWidths::measureFrom(const ReportText& text, const LineMetrics& metrics, int firstChanged) {
    const auto removed = m_widths.cbegin() + std::min<qsizetype>(firstChanged, m_widths.size());
    // Example: widths [10, 40, 20] with firstChanged 1 removes 40, the widest, so the widest is
    // recomputed from [10] before new lines add theirs.
    const bool widestRemoved = std::find(removed, m_widths.cend(), m_widest) != m_widths.cend();
    m_widths.resize(firstChanged);
    if (widestRemoved)
        m_widest = m_widths.isEmpty() ? 0 : *std::max_element(m_widths.cbegin(), m_widths.cend());
    for (int line = firstChanged; line < text.lineCount(); ++line) {
        const qreal width = metrics.width(text.line(line));
        m_widths.append(width);
        m_widest = std::max(m_widest, width);
    }
}
