#include "app/report_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include "app/app_texts.h"
#include "app/report_words.h"

namespace {

// Blank space between the box's border and its text.
constexpr int kMargin = 2;
// Long enough for any line: with wrapping off, a layout line's width only bounds alignment.
constexpr qreal kUnboundedWidth = 1.0e6;
// Tab stops every eight half-width columns, as in a system text box.
constexpr int kTabColumns = 8;

} // namespace

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent), m_advances(0x10000, -1.0) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    measureFont();
    measureFrom(0);
}

void ReportView::setReport(QStringView report, qsizetype unchangedPrefix) {
    measureFrom(m_text.assign(report, unchangedPrefix));
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    select(0, 0);
}

QString ReportView::selectedText() const {
    const qsizetype start = std::min(m_anchor, m_caret);
    return m_text.text().mid(start, std::max(m_anchor, m_caret) - start);
}

int ReportView::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

void ReportView::copy() {
    if (m_anchor != m_caret)
        QGuiApplication::clipboard()->setText(selectedText());
}

void ReportView::selectAll() {
    select(0, m_text.text().size());
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const qsizetype selectionStart = std::min(m_anchor, m_caret);
    const qsizetype selectionEnd = std::max(m_anchor, m_caret);
    const int first = firstVisibleLine();
    const int last = std::min(m_text.lineCount(), first + visibleLineCount() + 1);
    const qreal left = horizontalScrollBar()->value();
    for (int line = first; line < last; ++line) {
        const LineSlice slice = sliceAround(line, left, left + viewport()->width());
        const qsizetype start = m_text.lineStart(line) + slice.start;
        const qsizetype end = m_text.lineStart(line) + slice.end;
        QList<QTextLayout::FormatRange> selection;
        if (selectionStart < selectionEnd && selectionStart <= end && selectionEnd > start) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(std::max(selectionStart, start) - start);
            range.length = static_cast<int>(std::min(selectionEnd, end) - start) - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        QTextLayout layout;
        layoutSlice(layout, line, slice);
        const QPointF origin = lineOrigin(line) + QPointF(slice.x, 0);
        layout.draw(&painter, origin, selection);
        if (hasFocus() && m_caretShown && m_caret >= start && m_caret <= end)
            layout.drawCursor(&painter, origin, static_cast<int>(m_caret - start));
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    struct KeyMotion {
        QKeySequence::StandardKey key;
        Motion motion;
        bool extendSelection;
    };
    static constexpr KeyMotion kKeyMotions[] = {
        {QKeySequence::MoveToPreviousChar, Motion::PreviousChar, false},
        {QKeySequence::MoveToNextChar, Motion::NextChar, false},
        {QKeySequence::MoveToPreviousWord, Motion::PreviousWord, false},
        {QKeySequence::MoveToNextWord, Motion::NextWord, false},
        {QKeySequence::MoveToPreviousLine, Motion::PreviousLine, false},
        {QKeySequence::MoveToNextLine, Motion::NextLine, false},
        {QKeySequence::MoveToPreviousPage, Motion::PreviousPage, false},
        {QKeySequence::MoveToNextPage, Motion::NextPage, false},
        {QKeySequence::MoveToStartOfLine, Motion::StartOfLine, false},
        {QKeySequence::MoveToEndOfLine, Motion::EndOfLine, false},
        {QKeySequence::MoveToStartOfDocument, Motion::StartOfDocument, false},
        {QKeySequence::MoveToEndOfDocument, Motion::EndOfDocument, false},
        {QKeySequence::SelectPreviousChar, Motion::PreviousChar, true},
        {QKeySequence::SelectNextChar, Motion::NextChar, true},
        {QKeySequence::SelectPreviousWord, Motion::PreviousWord, true},
        {QKeySequence::SelectNextWord, Motion::NextWord, true},
        {QKeySequence::SelectPreviousLine, Motion::PreviousLine, true},
        {QKeySequence::SelectNextLine, Motion::NextLine, true},
        {QKeySequence::SelectPreviousPage, Motion::PreviousPage, true},
        {QKeySequence::SelectNextPage, Motion::NextPage, true},
        {QKeySequence::SelectStartOfLine, Motion::StartOfLine, true},
        {QKeySequence::SelectEndOfLine, Motion::EndOfLine, true},
        {QKeySequence::SelectStartOfDocument, Motion::StartOfDocument, true},
        {QKeySequence::SelectEndOfDocument, Motion::EndOfDocument, true},
    };
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    for (const KeyMotion& entry : kKeyMotions) {
        if (event->matches(entry.key)) {
            // Up, Down, PageUp and PageDown keep the column the caret had before the first of
            // them, across shorter lines and wherever the box is scrolled.
            const qreal goalX = m_goalX.value_or(caretX(m_caret));
            moveCaret(movedPosition(m_caret, entry.motion, goalX), entry.extendSelection);
            if (entry.motion == Motion::PreviousLine || entry.motion == Motion::NextLine ||
                entry.motion == Motion::PreviousPage || entry.motion == Motion::NextPage)
                m_goalX = goalX;
            return;
        }
    }
    // Typing, deleting and pasting change nothing; the window may still use the key.
    event->ignore();
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const std::optional<DoubleClick> doubleClick = std::exchange(m_doubleClick, std::nullopt);
    if (doubleClick &&
        event->timestamp() - doubleClick->timestamp <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        (point - doubleClick->point).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
        const int line = m_text.lineAt(positionAt(point));
        select(m_text.lineStart(line), m_text.lineEnd(line));
        return;
    }
    moveCaret(positionAt(point), event->modifiers().testFlag(Qt::ShiftModifier));
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCaret(positionAt(event->position().toPoint()), true);
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && m_anchor != m_caret && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The word under the pointer, not the one beside the nearest gap between characters.
    const qsizetype at = positionAt(point, QTextLine::CursorOnCharacter);
    const qsizetype lineStart = m_text.lineStart(m_text.lineAt(at));
    const auto [start, end] = wordAround(m_text.line(m_text.lineAt(at)), at - lineStart);
    select(lineStart + start, lineStart + end);
    m_doubleClick = DoubleClick{event->timestamp(), point};
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(kCopyAction, this, &ReportView::copy)->setEnabled(m_anchor != m_caret);
    menu.addAction(kSelectAllAction, this, &ReportView::selectAll);
    menu.exec(event->globalPos());
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_blinkTimer.stop();
    viewport()->update();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measureFont();
        measureFrom(0);
        updateScrollBars();
    }
}

void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ReportView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blinkTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    const QPointF origin = lineOrigin(m_text.lineAt(m_caret));
    viewport()->update(0, static_cast<int>(origin.y()), viewport()->width(), lineHeight());
}

qsizetype ReportView::movedPosition(qsizetype position, Motion motion, qreal goalX) const {
    const QString& text = m_text.text();
    const int line = m_text.lineAt(position);
    const qsizetype start = m_text.lineStart(line);
    const qsizetype end = m_text.lineEnd(line);
    const int lastLine = m_text.lineCount() - 1;
    switch (motion) {
    case Motion::PreviousChar:
        if (position == start)
            return line > 0 ? m_text.lineEnd(line - 1) : position;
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
        return positionOnLine(std::max(line - visibleLineCount(), 0), goalX);
    case Motion::NextPage:
        return positionOnLine(std::min(line + visibleLineCount(), lastLine), goalX);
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

qsizetype ReportView::positionOnLine(int line, qreal x, QTextLine::CursorPosition mode) const {
    const LineSlice slice = sliceAround(line, x, x);
    QTextLayout layout;
    layoutSlice(layout, line, slice);
    return m_text.lineStart(line) + slice.start + layout.lineAt(0).xToCursor(x - slice.x, mode);
}

qreal ReportView::caretX(qsizetype position) const {
    const qsizetype start = m_text.lineStart(m_text.lineAt(position));
    return measuredWidth(QStringView(m_text.text()).mid(start, position - start));
}

void ReportView::moveCaret(qsizetype position, bool extendSelection) {
    select(extendSelection ? m_anchor : position, position);
}

void ReportView::select(qsizetype anchor, qsizetype caret) {
    m_anchor = anchor;
    m_caret = caret;
    m_goalX.reset();
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
}

void ReportView::ensureCaretVisible() {
    const int line = m_text.lineAt(m_caret);
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(line);
    else if (line >= vertical->value() + visibleLineCount())
        vertical->setValue(line - visibleLineCount() + 1);

    QScrollBar* horizontal = horizontalScrollBar();
    const int x = static_cast<int>(std::lround(caretX(m_caret)));
    const int width = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x >= horizontal->value() + width)
        horizontal->setValue(x - width + 1);
}

void ReportView::restartBlinking() {
    m_caretShown = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
}

qsizetype ReportView::positionAt(QPoint viewportPoint, QTextLine::CursorPosition mode) const {
    // Rows above the box count negative, so that a drag past the top edge scrolls up as one past
    // the bottom edge scrolls down.
    const int y = viewportPoint.y();
    const int row = y >= 0 ? std::max(y - kMargin, 0) / lineHeight() : (y + 1) / lineHeight() - 1;
    const int line = std::clamp(firstVisibleLine() + row, 0, m_text.lineCount() - 1);
    return positionOnLine(line, viewportPoint.x() - lineOrigin(line).x(), mode);
}

ReportView::LineSlice ReportView::sliceAround(int line, qreal left, qreal right) const {
    // A few characters beyond each edge keep the shaping of the edge characters as in the
    // whole line; lines far wider than the box (a megabyte typed into a box shows in the header)
    // are then laid out only where they show.
    constexpr qsizetype kContext = 8;
    const QStringView text = m_text.line(line);
    // Where the last characters passed start: a tab's width depends on what precedes it, so the
    // slice steps back to places already measured instead of measuring backwards.
    std::array<qreal, kContext + 2> passed{};
    const auto passedX = [&passed](qsizetype position) -> qreal& {
        return passed[static_cast<std::size_t>(position) % passed.size()];
    };
    LineSlice slice{0, 0, 0, 0};
    for (qreal next = 0; slice.start < text.size(); ++slice.start) {
        next = advanced(slice.x, text[slice.start]);
        if (next >= left)
            break;
        slice.x = next;
        passedX(slice.start + 1) = next;
    }
    for (qsizetype back = 0;
         slice.start > 0 && (back < kContext || text[slice.start].isLowSurrogate()); ++back)
        --slice.start;
    slice.x = passedX(slice.start);
    slice.end = slice.start;
    slice.endX = slice.x;
    while (slice.end < text.size() && slice.endX <= right)
        slice.endX = advanced(slice.endX, text[slice.end++]);
    for (qsizetype ahead = 0;
         slice.end < text.size() && (ahead < kContext || text[slice.end].isLowSurrogate()); ++ahead)
        slice.endX = advanced(slice.endX, text[slice.end++]);
    return slice;
}

void ReportView::layoutSlice(QTextLayout& layout, int line, const LineSlice& slice) const {
    const QStringView text = m_text.line(line).mid(slice.start, slice.end - slice.start);
    layout.setText(text.toString());
    layout.setFont(font());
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

QPointF ReportView::lineOrigin(int line) const {
    return {static_cast<qreal>(kMargin - horizontalScrollBar()->value()),
            static_cast<qreal>(kMargin + (line - firstVisibleLine()) * lineHeight())};
}

int ReportView::lineHeight() const {
    return std::max(fontMetrics().lineSpacing(), 1);
}

int ReportView::visibleLineCount() const {
    return std::max((viewport()->height() - 2 * kMargin) / lineHeight(), 1);
}

void ReportView::updateScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(m_text.lineCount() - visibleLineCount(), 0));
    vertical->setPageStep(visibleLineCount());
    vertical->setSingleStep(1);

    // Room for the widest line, the margins and a caret after the last character.
    const int contentWidth = static_cast<int>(std::ceil(m_widest)) + 2 * kMargin + 2;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(contentWidth - viewport()->width(), 0));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(fontMetrics().averageCharWidth(), 1));
}

void ReportView::measureFont() {
    std::fill(m_advances.begin(), m_advances.end(), -1.0);
    m_printableAsciiAdvance = advance(u' ');
    for (char16_t c = u'!'; c <= u'~'; ++c)
        if (advance(c) != *m_printableAsciiAdvance)
            m_printableAsciiAdvance.reset();
    m_tabStop = std::max(kTabColumns * advance(u' '), 1.0);
}

void ReportView::measureFrom(int line) {
    const auto removed = m_lineWidths.cbegin() + std::min<qsizetype>(line, m_lineWidths.size());
    const bool widestRemoved =
        std::find(removed, m_lineWidths.cend(), m_widest) != m_lineWidths.cend();
    m_lineWidths.resize(line);
    if (widestRemoved)
        m_widest = m_lineWidths.isEmpty()
                       ? 0
                       : *std::max_element(m_lineWidths.cbegin(), m_lineWidths.cend());
    for (int next = line; next < m_text.lineCount(); ++next) {
        const qreal width = measuredWidth(m_text.line(next));
        m_lineWidths.append(width);
        m_widest = std::max(m_widest, width);
    }
}

qreal ReportView::measuredWidth(QStringView line) const {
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

qreal ReportView::advanced(qreal x, QChar c) const {
    if (c == u'\t')
        return (std::floor(x / m_tabStop) + 1) * m_tabStop;
    return x + advance(c);
}

qreal ReportView::advance(QChar c) const {
    qreal& cached = m_advances[c.unicode()];
    if (cached < 0)
        cached = QFontMetricsF(font()).horizontalAdvance(c);
    return cached;
}
