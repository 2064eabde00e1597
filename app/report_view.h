#pragma once

#include <optional>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QStringView>
#include <QTextLine>

#include "app/line_metrics.h"
#include "app/line_widths.h"
#include "app/report_caret.h"
#include "app/report_text.h"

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
    qsizetype caretPosition() const { return m_caret.position(); }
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
    // Where the last double-click was, so that a press soon after it at the same place is taken
    // as a triple-click.
    struct DoubleClick {
        quint64 timestamp;
        QPoint point;
    };

    void moveCaret(qsizetype position, bool extendSelection);
    void select(qsizetype anchor, qsizetype caret);
    // Shows the caret where it now is: scrolled into view and not blinked off.
    void showMovedCaret();
    void ensureCaretVisible();
    void restartBlinking();
    qsizetype positionAt(QPoint viewportPoint,
                         QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    QPointF lineOrigin(int line) const;
    int lineHeight() const;
    int visibleLineCount() const;
    void updateScrollBars();

    ReportText m_text;
    LineMetrics m_metrics;
    LineWidths m_lineWidths;
    ReportCaret m_caret;
    std::optional<DoubleClick> m_doubleClick;
    QBasicTimer m_blinkTimer;
    bool m_caretShown = true;
};
