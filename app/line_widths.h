#pragma once

#include <QList>

class LineMetrics;
class ReportText;

// The width of each line of a report, kept so that after a write only the lines it changed are
// measured again, and the widest line is known at once.
class LineWidths {
public:
    // Measures the lines of `text` from `firstChanged` on; those before it are as last measured.
    void measureFrom(const ReportText& text, const LineMetrics& metrics, int firstChanged);
    qreal widest() const { return m_widest; }

private:
    QList<qreal> m_widths;
    qreal m_widest = 0;
};
