/*
 * Keeps the anchor and the caret position as code-unit offsets into the report text, and turns
 * keyboard motions into new positions. Vertical motions remember a goal x, so that repeated moves
 * keep one column. The caret holds references to the text and the metrics, which must outlive it.
 */
#include "app/report_caret.h"

#include <algorithm>

#include "app/line_metrics.h"
#include "app/report_text.h"
#include "app/report_words.h"

ReportCaret::ReportCaret(const ReportText& text, const LineMetrics& metrics)
    : m_text(text), m_metrics(metrics) {}

qreal ReportCaret::x() const {
    const qsizetype start = m_text.lineStart(m_text.lineAt(m_position));
    // Measured with the same tab rules the report is drawn with, so a tab before the caret counts
    // to its tab stop.
    return m_metrics.width(QStringView(m_text.text()).mid(start, m_position - start));
}

void ReportCaret::select(qsizetype anchor, qsizetype position) {
    m_anchor = anchor;
    m_position = position;
    // Every selection clears the goal column; move sets it again after select only for vertical
    // motions, so the order of the two matters.
    m_goalX.reset();
}

void ReportCaret::move(Motion motion, bool extendSelection, int pageLines) {
    // Up, Down, PageUp and PageDown keep the column the caret had before the first of them,
    // across shorter lines and wherever the box is scrolled.
    const qreal goalX = m_goalX.value_or(x());
    const qsizetype moved = movedPosition(motion, goalX, pageLines);
    // Extending keeps the old anchor; otherwise the anchor collapses onto the new position.
    select(extendSelection ? m_anchor : moved, moved);
    if (motion == Motion::PreviousLine || motion == Motion::NextLine ||
        motion == Motion::PreviousPage || motion == Motion::NextPage)
        m_goalX = goalX;
}

qsizetype ReportCaret::movedPosition(Motion motion, qreal goalX, int pageLines) const {
    const QString& text = m_text.text();
    const qsizetype position = m_position;
    const int line = m_text.lineAt(position);
    const qsizetype start = m_text.lineStart(line);
    const qsizetype end = m_text.lineEnd(line);
    const int lastLine = m_text.lineCount() - 1;
    switch (motion) {
    case Motion::PreviousChar:
        // At a line start the caret crosses the line break to the end of the previous line; at
        // offset 0 it stays put.
        if (position == start)
            return line > 0 ? m_text.lineEnd(line - 1) : position;
        // A surrogate pair is stepped over whole, and the check position - 1 > start keeps
        // position - 2 on this line. Example: a pair at 5 and 6 with the caret at 7 gives 5.
        if (position - 1 > start && text[position - 1].isLowSurrogate() &&
            text[position - 2].isHighSurrogate())
            return position - 2;
        return position - 1;
    case Motion::NextChar:
        if (position == end)
            return line < lastLine ? m_text.lineStart(line + 1) : position;
        if (position + 1 < end && text[position].isHighSurrogate() &&
            text[position + 1].isLowSurrogate())
            return position + 2;
        return position + 1;
    case Motion::PreviousWord:
        if (position == start)
            return line > 0 ? m_text.lineEnd(line - 1) : position;
        // Word starts are found within this line's text and converted back to document offsets by
        // adding the line start.
        return start + previousWordStart(m_text.line(line), position - start);
    case Motion::NextWord:
        if (position == end)
            return line < lastLine ? m_text.lineStart(line + 1) : position;
        return start + nextWordStart(m_text.line(line), position - start);
    case Motion::PreviousLine:
        return positionOnLine(std::max(line - 1, 0), goalX);
    case Motion::NextLine:
        return positionOnLine(std::min(line + 1, lastLine), goalX);
    case Motion::PreviousPage:
        return positionOnLine(std::max(line - pageLines, 0), goalX);
    case Motion::NextPage:
        return positionOnLine(std::min(line + pageLines, lastLine), goalX);
    case Motion::StartOfLine:
        return start;
    case Motion::EndOfLine:
        return end;
    case Motion::StartOfDocument:
        return 0;
    case Motion::EndOfDocument:
        return text.size();
    }
    return position;
}

qsizetype ReportCaret::positionOnLine(int line, qreal x) const {
    // columnAt lays out only the part of the line around x, so even a very long line costs little
    // here.
    return m_text.lineStart(line) + m_metrics.columnAt(m_text.line(line), x);
}
