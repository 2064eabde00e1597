#pragma once

#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringView>
#include <QTextLine>

#include "app/report_text.h"

class QTextLayout;

// The report box: a multi-line, read-only plain text box that never wraps, with both scroll bars
// always shown. The user can place the caret, select (mouse or keyboard, by character, word or
// line), scroll and copy, but can neither type, delete nor paste. Only the visible lines are laid
// out, so that a report of a hundred thousand lines and more is taken in at once.
class ReportView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    // Sets the whole text to `report`, whose first `unchangedPrefix` code units are what the box
    // holds already. The box then shows its text from the first line, caret at the start.
    void setReport(QStringView report, qsizetype unchangedPrefix);
    const QString& report() const { return m_text.text(); }

    QString selectedText() const;
    qsizetype caretPosition() const { return m_caret; }
    int firstVisibleLine() const;

    // Puts the selected text, line ends as they are, on the clipboard.
    void copy();
    void selectAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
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

    // The part of a line that is laid out: code units [start, end) of the line, from `x` to
    // `endX` in the line's own coordinates.
    struct LineSlice {
        qsizetype start;
        qsizetype end;
        qreal x;
        qreal endX;
    };

    // Where the last double-click was, so that a press soon after it at the same place is taken
    // as a triple-click.
    struct DoubleClick {
        quint64 timestamp;
        QPoint point;
    };

    // `goalX` is the column that vertical motions keep, in line coordinates.
    qsizetype movedPosition(qsizetype position, Motion motion, qreal goalX) const;
    qsizetype
    positionOnLine(int line, qreal x,
                   QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    qreal caretX(qsizetype position) const;
    void moveCaret(qsizetype position, bool extendSelection);
    void select(qsizetype anchor, qsizetype caret);
    void ensureCaretVisible();
    void restartBlinking();
    qsizetype positionAt(QPoint viewportPoint,
                         QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    LineSlice sliceAround(int line, qreal left, qreal right) const;
    void layoutSlice(QTextLayout& layout, int line, const LineSlice& slice) const;
    QPointF lineOrigin(int line) const;
    int lineHeight() const;
    int visibleLineCount() const;
    void updateScrollBars();
    void measureFont();
    void measureFrom(int line);
    qreal measuredWidth(QStringView line) const;
    // The x after character `c` drawn at `x` (a tab reaches the next tab stop).
    qreal advanced(qreal x, QChar c) const;
    qreal advance(QChar c) const;

    ReportText m_text;
    QList<qreal> m_lineWidths;
    qreal m_widest = 0;
    mutable std::vector<qreal> m_advances;        // per UTF-16 code unit, negative until measured
    std::optional<qreal> m_printableAsciiAdvance; // when the face gives them all one advance
    qreal m_tabStop = 1;
    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
    std::optional<qreal> m_goalX; // kept from one vertical motion to the next
    std::optional<DoubleClick> m_doubleClick;
    QBasicTimer m_blinkTimer;
    bool m_caretShown = true;
};
