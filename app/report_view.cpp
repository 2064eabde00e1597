/*
 * Draws and drives the read-only report box. The text and its line index live in ReportText, the
 * line widths in LineWidths, and ReportCaret holds the selection. Every change of text or font
 * goes through measureFrom and then updateScrollBars, so the scroll ranges follow the widest line
 * and the line count. Keys, clicks and drags all end in select or m_caret.move followed by
 * showMovedCaret, which scrolls the caret into view, restarts the blink and repaints. Painting
 * lays out only the lines from the first visible one to one past a page, and of each only the
 * slice that meets the viewport.
 */
#include "app/report_view.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QContextMenuEvent>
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

} // namespace

ReportView::ReportView(QWidget* parent)
    : QAbstractScrollArea(parent), m_metrics(font()), m_caret(m_text, m_metrics) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    m_lineWidths.measureFrom(m_text, m_metrics, 0);
}

void ReportView::setReport(QStringView report, qsizetype unchangedPrefix) {
    // assign returns the first line that may have changed, so only the widths from that line on
    // are measured again; this must come before updateScrollBars, which reads widest().
    m_lineWidths.measureFrom(m_text, m_metrics, m_text.assign(report, unchangedPrefix));
    updateScrollBars();
    // The scroll bars are reset only after updateScrollBars has given them their new ranges.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    select(0, 0);
}

QString ReportView::selectedText() const {
    const qsizetype start = m_caret.selectionStart();
    return m_text.text().mid(start, m_caret.selectionEnd() - start);
}

// The vertical scroll bar counts whole lines, not pixels: its value is the index of the top line,
// since updateScrollBars sets its range and page step in lines.
int ReportView::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

void ReportView::copy() {
    // With no selection the clipboard is left as it was.
    if (m_caret.hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ReportView::selectAll() {
    select(0, m_text.text().size());
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const qsizetype selectionStart = m_caret.selectionStart();
    const qsizetype selectionEnd = m_caret.selectionEnd();
    const int first = firstVisibleLine();
    const int last = std::min(m_text.lineCount(), first + visibleLineCount() + 1);
    const qreal left = horizontalScrollBar()->value();
    for (int line = first; line < last; ++line) {
        const QStringView text = m_text.line(line);
        // Only the part of the line between the viewport's left and right edges, in line
        // coordinates, is laid out; slice.start and slice.end bound it within the line, and
        // slice.x is added to the origin below.
        const LineSlice slice = m_metrics.sliceAround(text, left, left + viewport()->width());
        const qsizetype start = m_text.lineStart(line) + slice.start;
        const qsizetype end = m_text.lineStart(line) + slice.end;
        QList<QTextLayout::FormatRange> selection;
        // The selection becomes a range relative to the slice's start, clipped to the slice: for a
        // slice at 100..180 in the text and a selection of 150..400, start is 50 and length is 80
        // - 50 = 30.
        if (selectionStart < selectionEnd && selectionStart <= end && selectionEnd > start) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(std::max(selectionStart, start) - start);
            range.length = static_cast<int>(std::min(selectionEnd, end) - start) - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
        QTextLayout layout;
        m_metrics.layOut(layout, text, slice);
        const QPointF origin = lineOrigin(line) + QPointF(slice.x, 0);
        layout.draw(&painter, origin, selection);
        const qsizetype caret = m_caret.position();
        // The caret is drawn only while focused, in the shown half of the blink, and within this
        // line's slice; caret == end is accepted, so a caret after the slice's last character
        // still shows.
        if (hasFocus() && m_caretShown && caret >= start && caret <= end)
            layout.drawCursor(&painter, origin, static_cast<int>(caret - start));
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    using Motion = ReportCaret::Motion;
    struct KeyMotion {
        QKeySequence::StandardKey key;
        Motion motion;
        bool extendSelection;
    };
    // Move entries leave no anchor behind and Select entries keep it; each pair shares its motion,
    // so both go through the same caret code.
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
    // Copy and Select All are checked before the motions.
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
            // A page is the number of lines that fit wholly in the viewport, the same count the
            // vertical page step uses.
            m_caret.move(entry.motion, entry.extendSelection, visibleLineCount());
            showMovedCaret();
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
    // The last double-click is taken out whatever this press turns out to be, so it can start at
    // most one triple-click.
    const std::optional<DoubleClick> doubleClick = std::exchange(m_doubleClick, std::nullopt);
    // A press within the double-click interval and nearer than the drag distance to the
    // double-click selects the line under the pointer, without its line end.
    if (doubleClick &&
        event->timestamp() - doubleClick->timestamp <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        (point - doubleClick->point).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
        const int line = m_text.lineAt(positionAt(point));
        select(m_text.lineStart(line), m_text.lineEnd(line));
        return;
    }
    // Shift+click extends from the current anchor; a plain click collapses the selection to the
    // clicked gap.
    moveCaret(positionAt(point), event->modifiers().testFlag(Qt::ShiftModifier));
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    // A drag with the left button down extends from the anchor set by the press; select scrolls
    // the caret into view, so a drag past an edge scrolls.
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCaret(positionAt(event->position().toPoint()), true);
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the system has a selection clipboard, releasing the left button over a selection puts
    // it there.
    if (event->button() == Qt::LeftButton && m_caret.hasSelection() &&
        clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The word under the pointer, not the one beside the nearest gap between characters.
    const qsizetype at = positionAt(point, QTextLine::CursorOnCharacter);
    const qsizetype lineStart = m_text.lineStart(m_text.lineAt(at));
    // wordAround works on indices within the line, so the position is made relative to the line's
    // start and the result shifted back.
    const auto [start, end] = wordAround(m_text.line(m_text.lineAt(at)), at - lineStart);
    select(lineStart + start, lineStart + end);
    // Remembered so that mousePressEvent can recognise a triple-click.
    m_doubleClick = DoubleClick{event->timestamp(), point};
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(kCopyAction, this, &ReportView::copy)->setEnabled(m_caret.hasSelection());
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
        m_metrics.setFont(font());
        m_lineWidths.measureFrom(m_text, m_metrics, 0);
        updateScrollBars();
    }
}

// Painting reads the scroll bars' values each time, so scrolling needs only a repaint, not a shift
// of the viewport.
void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ReportView::timerEvent(QTimerEvent* event) {
    // Other timers go to the base class; the blink timer toggles the caret and repaints only the
    // strip of the caret's line.
    if (event->timerId() != m_blinkTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    const QPointF origin = lineOrigin(m_text.lineAt(m_caret.position()));
    viewport()->update(0, static_cast<int>(origin.y()), viewport()->width(), lineHeight());
}

void ReportView::moveCaret(qsizetype position, bool extendSelection) {
    // Without extension the anchor moves with the caret, leaving an empty selection.
    select(extendSelection ? m_caret.anchor() : position, position);
}

void ReportView::select(qsizetype anchor, qsizetype caret) {
    m_caret.select(anchor, caret);
    showMovedCaret();
}

void ReportView::showMovedCaret() {
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
}

void ReportView::ensureCaretVisible() {
    const int line = m_text.lineAt(m_caret.position());
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(line);
    else if (line >= vertical->value() + visibleLineCount())
        vertical->setValue(line - visibleLineCount() + 1);

    QScrollBar* horizontal = horizontalScrollBar();
    // m_caret.x() and the horizontal value are both in line coordinates, so they compare directly;
    // width leaves out the two margins.
    const int x = static_cast<int>(std::lround(m_caret.x()));
    const int width = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x >= horizontal->value() + width)
        horizontal->setValue(x - width + 1);
}

void ReportView::restartBlinking() {
    m_caretShown = true;
    // A flash time of 0 or less stops the blinking, and the caret stays shown; otherwise the timer
    // fires twice per flash period, once to hide the caret and once to show it.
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
    // Division rounds toward zero, hence the + 1 and - 1 for negative y. With a line height of 16:
    // y = 20 gives (20 - 2) / 16 = row 1, y = -16 gives 0 - 1 = row -1, and y = -17 gives -1 - 1 =
    // row -2.
    const int row = y >= 0 ? std::max(y - kMargin, 0) / lineHeight() : (y + 1) / lineHeight() - 1;
    // Rows beyond the text are clamped, so a point below the last line falls on the last line and
    // one above the first on the first.
    const int line = std::clamp(firstVisibleLine() + row, 0, m_text.lineCount() - 1);
    return m_text.lineStart(line) +
           m_metrics.columnAt(m_text.line(line), viewportPoint.x() - lineOrigin(line).x(), mode);
}

QPointF ReportView::lineOrigin(int line) const {
    // Top left of a line's text in viewport pixels: the margin less the horizontal scroll, and
    // rows counted from the first visible line, negative for lines above it.
    return {static_cast<qreal>(kMargin - horizontalScrollBar()->value()),
            static_cast<qreal>(kMargin + (line - firstVisibleLine()) * lineHeight())};
}

int ReportView::lineHeight() const {
    // At least 1, since positionAt and visibleLineCount divide by it.
    return std::max(fontMetrics().lineSpacing(), 1);
}

int ReportView::visibleLineCount() const {
    // Only lines that fit wholly between the margins count, and at least one, so page motions
    // always move.
    return std::max((viewport()->height() - 2 * kMargin) / lineHeight(), 1);
}

void ReportView::updateScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    // The range stops where the last line is the bottom of a full page: 100 lines with 10 visible
    // give 0 to 90.
    vertical->setRange(0, std::max(m_text.lineCount() - visibleLineCount(), 0));
    vertical->setPageStep(visibleLineCount());
    vertical->setSingleStep(1);

    // Room for the widest line, the margins and a caret after the last character.
    const int contentWidth = static_cast<int>(std::ceil(m_lineWidths.widest())) + 2 * kMargin + 2;
    QScrollBar* horizontal = horizontalScrollBar();
    // The horizontal range is in pixels, with the viewport's width as one page.
    horizontal->setRange(0, std::max(contentWidth - viewport()->width(), 0));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(fontMetrics().averageCharWidth(), 1));
}
