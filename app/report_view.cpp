#include "app/report_view.h"

#include <algorithm>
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
#include <QTextLayout>

#include "app/app_texts.h"

namespace {

// Blank space between the box's border and its text.
constexpr int kMargin = 2;
// Long enough for any line: with wrapping off, a layout line's width only bounds alignment.
constexpr qreal kUnboundedWidth = 1.0e6;

} // namespace

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent), m_advances(0x10000, -1.0) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    measureFrom(0);
}

void ReportView::setReport(QStringView report, qsizetype unchangedPrefix) {
    measureFrom(m_text.assign(report, unchangedPrefix));
    m_anchor = m_caret = 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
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
    m_anchor = 0;
    moveCaret(m_text.text().size(), true);
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const qsizetype selectionStart = std::min(m_anchor, m_caret);
    const qsizetype selectionEnd = std::max(m_anchor, m_caret);
    const int first = firstVisibleLine();
    const int last = std::min(m_text.lineCount(), first + visibleLineCount() + 1);
    for (int line = first; line < last; ++line) {
        const LineSlice slice = visibleSlice(line);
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
        if (hasFocus() && m_caret >= start && m_caret <= end)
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
            moveCaret(movedPosition(m_caret, entry.motion), entry.extendSelection);
            return;
        }
    }
    // Typing, deleting and pasting change nothing; the window may still use the key.
    event->ignore();
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    moveCaret(positionAt(event->position().toPoint()),
              event->modifiers().testFlag(Qt::ShiftModifier));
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

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(kCopyAction, this, &ReportView::copy)->setEnabled(m_anchor != m_caret);
    menu.addAction(kSelectAllAction, this, &ReportView::selectAll);
    menu.exec(event->globalPos());
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        std::fill(m_advances.begin(), m_advances.end(), -1.0);
        measureFrom(0);
        updateScrollBars();
    }
}

void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

qsizetype ReportView::movedPosition(qsizetype position, Motion motion) const {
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
    case Motion::PreviousLine:
        return positionOnLine(std::max(line - 1, 0), caretX(position));
    case Motion::NextLine:
        return positionOnLine(std::min(line + 1, lastLine), caretX(position));
    case Motion::PreviousPage:
        return positionOnLine(std::max(line - visibleLineCount(), 0), caretX(position));
    case Motion::NextPage:
        return positionOnLine(std::min(line + visibleLineCount(), lastLine), caretX(position));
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

qsizetype ReportView::positionOnLine(int line, qreal x) const {
    // Only called for points in the viewport, which its visible slice covers.
    const LineSlice slice = visibleSlice(line);
    QTextLayout layout;
    layoutSlice(layout, line, slice);
    return m_text.lineStart(line) + slice.start + layout.lineAt(0).xToCursor(x - slice.x);
}

qreal ReportView::caretX(qsizetype position) const {
    const qsizetype start = m_text.lineStart(m_text.lineAt(position));
    return measuredWidth(QStringView(m_text.text()).mid(start, position - start));
}

void ReportView::moveCaret(qsizetype position, bool extendSelection) {
    m_caret = position;
    if (!extendSelection)
        m_anchor = position;
    ensureCaretVisible();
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

qsizetype ReportView::positionAt(QPoint viewportPoint) const {
    const int row = (viewportPoint.y() - kMargin) / lineHeight();
    const int line = std::clamp(firstVisibleLine() + std::max(row, 0), 0, m_text.lineCount() - 1);
    return positionOnLine(line, viewportPoint.x() - lineOrigin(line).x());
}

ReportView::LineSlice ReportView::visibleSlice(int line) const {
    // A few characters beyond each edge keep the shaping of the edge characters as in the
    // whole line; lines far wider than the box (a megabyte typed into a box shows in the header)
    // are then laid out only where they show.
    constexpr int kContext = 8;
    const QStringView text = m_text.line(line);
    const qreal left = horizontalScrollBar()->value();
    const qreal right = left + viewport()->width();
    LineSlice slice{0, 0, 0};
    while (slice.start < text.size() && slice.x + advance(text[slice.start]) < left)
        slice.x += advance(text[slice.start++]);
    for (int back = 0; slice.start > 0 && (back < kContext || text[slice.start].isLowSurrogate());
         ++back)
        slice.x -= advance(text[--slice.start]);
    slice.end = slice.start;
    for (qreal x = slice.x; slice.end < text.size() && x <= right; ++slice.end)
        x += advance(text[slice.end]);
    for (int ahead = 0;
         slice.end < text.size() && (ahead < kContext || text[slice.end].isLowSurrogate()); ++ahead)
        ++slice.end;
    return slice;
}

void ReportView::layoutSlice(QTextLayout& layout, int line, const LineSlice& slice) const {
    layout.setText(m_text.line(line).mid(slice.start, slice.end - slice.start).toString());
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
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
    // The face has no kerning, so a line's width is the sum of its characters' advances, found
    // without laying the line out.
    qreal width = 0;
    for (const QChar c : line)
        width += advance(c);
    return width;
}

qreal ReportView::advance(QChar c) const {
    qreal& cached = m_advances[c.unicode()];
    if (cached < 0)
        cached = QFontMetricsF(font()).horizontalAdvance(c);
    return cached;
}
