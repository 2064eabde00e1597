#pragma once

#include <vector>

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QStringView>

#include "app/report_text.h"

class QTextLayout;

// The report box: a multi-line, read-only plain text box that never wraps, with both scroll bars
// always shown. The user can place the caret, select (mouse or keyboard), scroll and copy, but
// can neither type, delete nor paste. Only the visible lines are laid out, so that a report of
// a hundred thousand lines and more is taken in at once.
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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Motion {
        PreviousChar,
        NextChar,
        PreviousLine,
        NextLine,
        PreviousPage,
        NextPage,
        StartOfLine,
        EndOfLine,
        StartOfDocument,
        EndOfDocument,
    };

    // The part of a line that shows in the viewport: code units [start, end) of the line,
    // starting at `x` in the line's own coordinates.
    struct LineSlice {
        qsizetype start;
        qsizetype end;
        qreal x;
    };

    qsizetype movedPosition(qsizetype position, Motion motion) const;
    qsizetype positionOnLine(int line, qreal x) const;
    qreal caretX(qsizetype position) const;
    void moveCaret(qsizetype position, bool extendSelection);
    void ensureCaretVisible();
    qsizetype positionAt(QPoint viewportPoint) const;
    LineSlice visibleSlice(int line) const;
    void layoutSlice(QTextLayout& layout, int line, const LineSlice& slice) const;
    QPointF lineOrigin(int line) const;
    int lineHeight() const;
    int visibleLineCount() const;
    void updateScrollBars();
    void measureFrom(int line);
    qreal measuredWidth(QStringView line) const;
    qreal advance(QChar c) const;

    ReportText m_text;
    QList<qreal> m_lineWidths;
    qreal m_widest = 0;
    mutable std::vector<qreal> m_advances; // per UTF-16 code unit, negative until measured
    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
};
