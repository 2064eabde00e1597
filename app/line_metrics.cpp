#include "app/line_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QList>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Long enough for any line: with wrapping off, a layout line's width only bounds alignment.
constexpr qreal kUnboundedWidth = 1.0e6;
// Tab stops every eight half-width columns, as in a system text box.
constexpr int kTabColumns = 8;

} // namespace

LineMetrics::LineMetrics(const QFont& font)
    : m_font(font), m_fontMetrics(font), m_advances(0x10000) {
    measureFace();
}

void LineMetrics::setFont(const QFont& font) {
    m_font = font;
    m_fontMetrics = QFontMetricsF(font);
    measureFace();
}

void LineMetrics::measureFace() {
    std::fill(m_advances.begin(), m_advances.end(), -1.0);
    m_printableAsciiAdvance = advance(u' ');
    for (char16_t c = u'!'; c <= u'~'; ++c)
        if (advance(c) != *m_printableAsciiAdvance)
            m_printableAsciiAdvance.reset();
    m_tabStop = std::max(kTabColumns * advance(u' '), 1.0);
}

qreal LineMetrics::width(QStringView line) const {
    // Most report lines are printable ASCII, which a fixed-pitch face draws all at one advance:
    // their width is a product, found without a look-up per character.
    if (m_printableAsciiAdvance) {
        qsizetype printable = 0;
        for (const QChar c : line)
            printable += static_cast<unsigned>(c.unicode()) - 0x20u < 0x5Fu;
        if (printable == line.size())
            return static_cast<qreal>(printable) * *m_printableAsciiAdvance;
    }
    // The face has no kerning, so a line's width is the sum of its characters' advances, found
    // without laying the line out.
    qreal width = 0;
    for (const QChar c : line)
        width = advanced(width, c);
    return width;
}

LineSlice LineMetrics::sliceAround(QStringView line, qreal left, qreal right) const {
    // A few characters beyond each edge keep the shaping of the edge characters as in the
    // whole line; lines far wider than the box (a megabyte typed into a box shows in the header)
    // are then laid out only where they show.
    constexpr qsizetype kContext = 8;
    // Where the last characters passed start: a tab's width depends on what precedes it, so the
    // slice steps back to places already measured instead of measuring backwards.
    std::array<qreal, kContext + 2> passed{};
    const auto passedX = [&passed](qsizetype position) -> qreal& {
        return passed[static_cast<std::size_t>(position) % passed.size()];
    };
    LineSlice slice{0, 0, 0, 0};
    for (qreal next = 0; slice.start < line.size(); ++slice.start) {
        next = advanced(slice.x, line[slice.start]);
        if (next >= left)
            break;
        slice.x = next;
        passedX(slice.start + 1) = next;
    }
    for (qsizetype back = 0;
         slice.start > 0 && (back < kContext || line[slice.start].isLowSurrogate()); ++back)
        --slice.start;
    slice.x = passedX(slice.start);
    slice.end = slice.start;
    slice.endX = slice.x;
    while (slice.end < line.size() && slice.endX <= right)
        slice.endX = advanced(slice.endX, line[slice.end++]);
    for (qsizetype ahead = 0;
         slice.end < line.size() && (ahead < kContext || line[slice.end].isLowSurrogate()); ++ahead)
        slice.endX = advanced(slice.endX, line[slice.end++]);
    return slice;
}

void LineMetrics::layOut(QTextLayout& layout, QStringView line, const LineSlice& slice) const {
    const QStringView text = line.mid(slice.start, slice.end - slice.start);
    layout.setText(text.toString());
    layout.setFont(m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    if (text.contains(u'\t')) {
        // The line's tab stops, in the slice's own coordinates, so that a tab is drawn where
        // advanced() measures it whatever part of the line the slice is.
        QList<QTextOption::Tab> tabs;
        for (qreal stop = advanced(slice.x, u'\t'); stop <= slice.endX; stop += m_tabStop)
            tabs.append(QTextOption::Tab(stop - slice.x, QTextOption::LeftTab));
        option.setTabs(tabs);
    }
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(kUnboundedWidth);
    layout.endLayout();
}

qsizetype LineMetrics::columnAt(QStringView line, qreal x, QTextLine::CursorPosition mode) const {
    const LineSlice slice = sliceAround(line, x, x);
    QTextLayout layout;
    layOut(layout, line, slice);
    return slice.start + layout.lineAt(0).xToCursor(x - slice.x, mode);
}

qreal LineMetrics::advanced(qreal x, QChar c) const {
    if (c == u'\t')
        return (std::floor(x / m_tabStop) + 1) * m_tabStop;
    return x + advance(c);
}

qreal LineMetrics::advance(QChar c) const {
    qreal& cached = m_advances[c.unicode()];
    if (cached < 0)
        cached = m_fontMetrics.horizontalAdvance(c);
    return cached;
}
