#pragma once

#include <algorithm>
#include <optional>

#include <QtGlobal>

class LineMetrics;
class ReportText;

// The caret and the other end of the selection in a report, and the motions of the keys: by
// character, word, line and page, and to the ends of a line or of the text. It knows nothing of
// the box showing them, so that each motion is testable on plain text.
class ReportCaret {
public:
    enum class Motion {
        PreviousChar,
        NextChar,
        PreviousWord,
        NextWord,
        PreviousLine,
        NextLine,
        PreviousPage,
        NextPage,
        StartOfLine,
        EndOfLine,
        StartOfDocument,
        EndOfDocument,
    };

    // Both are kept by reference and must outlive the caret.
    ReportCaret(const ReportText& text, const LineMetrics& metrics);

    qsizetype position() const { return m_position; }
    qsizetype anchor() const { return m_anchor; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_position); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_position); }
    bool hasSelection() const { return m_anchor != m_position; }
    // Where the caret stands in its line's coordinates.
    qreal x() const;

    // Selects from `anchor` to `position`, the caret at `position`.
    void select(qsizetype anchor, qsizetype position);
    // Moves the caret by `motion`, a page being `pageLines` lines; the anchor stays only when
    // `extendSelection`.
    void move(Motion motion, bool extendSelection, int pageLines);

private:
    // `goalX` is the column that vertical motions keep, in line coordinates.
    qsizetype movedPosition(Motion motion, qreal goalX, int pageLines) const;
    qsizetype positionOnLine(int line, qreal x) const;

    const ReportText& m_text;
    const LineMetrics& m_metrics;
    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    std::optional<qreal> m_goalX; // kept from one vertical motion to the next
};
