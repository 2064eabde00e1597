#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QStringView>
#include <QTextLine>

class QTextLayout;

// The part of a line that is laid out: code units [start, end) of the line, from `x` to `endX` in
// the line's own coordinates.
struct LineSlice {
    qsizetype start;
    qsizetype end;
    qreal x;
    qreal endX;
};

// How wide the report box's lines are and where their characters stand, in one face with tab
// stops every eight half-width columns. Widths are sums of cached character advances, found
// without laying a line out, and only the part of a line that shows is ever laid out, so that a
// line of megabytes costs no more than a short one.
class LineMetrics {
public:
    explicit LineMetrics(const QFont& font);

    // Measures the characters anew in `font`.
    void setFont(const QFont& font);

    qreal width(QStringView line) const;
    // The part of `line` that covers [left, right], with a few characters more on each side.
    LineSlice sliceAround(QStringView line, qreal left, qreal right) const;
    // Lays `slice` of `line` out on one line of `layout`, its tabs at the line's own tab stops.
    void layOut(QTextLayout& layout, QStringView line, const LineSlice& slice) const;
    // The position in `line` nearest to `x`, as the laid out line finds it for `mode`.
    qsizetype columnAt(QStringView line, qreal x,
                       QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;

private:
    // Forgets the characters measured in the last face and measures what every line needs.
    void measureFace();
    // The x after character `c` drawn at `x` (a tab reaches the next tab stop).
    qreal advanced(qreal x, QChar c) const;
    qreal advance(QChar c) const;

    QFont m_font;
    QFontMetricsF m_fontMetrics;
    mutable std::vector<qreal> m_advances;        // per UTF-16 code unit, negative until measured
    std::optional<qreal> m_printableAsciiAdvance; // when the face gives them all one advance
    qreal m_tabStop = 1;
};
