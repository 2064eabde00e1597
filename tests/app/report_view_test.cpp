/*
 * Tests ReportText's line index and ReportView, a read-only box that shows a report. ReportText's
 * index is checked both when built from a whole text and when rebuilt on a kept prefix. ReportView
 * is checked as it selects and copies, moves its caret by character, word, line and page, scrolls,
 * blinks its caret and draws tabs and line ends. Before each slot, init builds a fresh 377 by 441
 * view that is shown, active and focused, and cleanup destroys it, so no caret, selection or
 * scroll position carries over. The private helpers turn text positions into viewport points,
 * assuming text is drawn 2 pixels in from the viewport's top-left corner.
 */
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QScrollBar>
#include <QSet>
#include <QStyleHints>
#include <QTest>

#include "app/report_text.h"
#include "app/report_view.h"

namespace {

// Turns the index into one QString per line, from 0 to lineCount() - 1, so a whole split can be
// compared with a QStringList in one QCOMPARE.
QStringList linesOf(const ReportText& text) {
    QStringList lines;
    for (int line = 0; line < text.lineCount(); ++line)
        lines << text.line(line).toString();
    return lines;
}

// A report of `count` numbered lines, CR LF after each.
QString numberedLines(int count, int width = 20) {
    QString report;
    for (int line = 0; line < count; ++line)
        report += QString::number(line).leftJustified(width, u'.') + QStringLiteral("\r\n");
    return report;
}

// The first line has 17 characters, so with its CR LF the second line starts at position 19, which
// kSecondLine holds; the selection tests count positions from these.
const QString kTwoLines = QStringLiteral("加工ピッチ:27  誤差:0.01\r\n38/ 120 x 108/  56\r\n");
const qsizetype kSecondLine = 19;

// `count` lines of 200 characters, but for line `shortLine`, which is "ab".
QString linesWithAShortOne(int count, int shortLine) {
    QString report;
    for (int line = 0; line < count; ++line)
        report +=
            (line == shortLine ? QStringLiteral("ab") : QString(200, QChar(u'0' + line % 10))) +
            QStringLiteral("\r\n");
    return report;
}

// The leftmost column where two pictures differ, or -1.
int firstDifferingColumn(const QImage& a, const QImage& b) {
    // Scans column by column from the left, each one top to bottom, so the first hit is the
    // leftmost changed column; b must be at least as large as a.
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return x;
    return -1;
}

} // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private slots:
    // Waiting for the window to become active lets key clicks reach the view and lets the
    // focus-dependent caret blinking start.
    void init() {
        m_view = std::make_unique<ReportView>();
        m_view->resize(377, 441);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        m_view->setFocus();
    }

    void cleanup() { m_view.reset(); }

    void linesOfTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // CR LF, LF alone and CR alone each end a line; a text ending with a line end has an empty
        // last line, and empty text still has one empty line. In "a\r\r\nb" a lone CR is followed
        // by a CR LF, hence the empty middle line.
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("CR LF after each line") << "a\r\nbc\r\n" << QStringList{"a", "bc", ""};
        QTest::newRow("no line end at the end") << "a\r\nbc" << QStringList{"a", "bc"};
        QTest::newRow("LF alone") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("CR alone") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("CR before CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << "\r\n\r\n" << QStringList{"", "", ""};
    }

    void linesOfTheText() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        ReportText report;
        // A kept prefix of 0 builds the index from nothing; the text must come back unchanged,
        // line ends included.
        report.assign(text, 0);
        QCOMPARE(report.text(), text);
        QCOMPARE(linesOf(report), lines);
        // Both a line's start and its end must map back to that line through lineAt, empty lines
        // included.
        for (int line = 0; line < report.lineCount(); ++line) {
            QCOMPARE(report.lineAt(report.lineStart(line)), line);
            QCOMPARE(report.lineAt(report.lineEnd(line)), line);
        }
    }

    // Writing a report piece by piece, keeping a prefix each time, indexes it as writing it at
    // once would.
    void writingOnAKeptPrefix_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("prefixes");
        QTest::newRow("lines appended")
            << QStringList{"h1\r\n", "h1\r\nh2\r\n", "h1\r\nh2\r\nline\r\n"} << QList<int>{0, 4, 8};
        // Prefix 9 in the third step keeps "h\r\n", the five characters of the rewritten line and
        // its CR, so the cut falls between that CR and its LF.
        QTest::newRow("last line rewritten")
            << QStringList{"h\r\n新規 12\r\n", "h\r\n新規 13\r\n", "h\r\n新規 13\r\nfit\r\n"}
            << QList<int>{0, 3, 9};
        // The second text keeps only "a\r" of the first, whose LF is gone, so that CR must now end
        // a line by itself; in the next row a kept lone CR must instead join the new LF into one
        // line end.
        QTest::newRow("cut between CR and LF")
            << QStringList{"a\r\nb\r\n", "a\rX"} << QList<int>{0, 2};
        QTest::newRow("LF joining a kept CR") << QStringList{"a\r", "a\r\nb"} << QList<int>{0, 2};
        QTest::newRow("emptied") << QStringList{"a\r\nb", ""} << QList<int>{0, 0};
        // The old text has 2 characters but 6 are given as kept; the index must still match a
        // fresh assign.
        QTest::newRow("prefix beyond the old text")
            << QStringList{"ab", "abcd\r\ne"} << QList<int>{0, 6};
    }

    void writingOnAKeptPrefix() {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, prefixes);
        ReportText pieceByPiece;
        for (qsizetype step = 0; step < texts.size(); ++step) {
            // The same ReportText is reused with each step's prefix, while atOnce indexes the same
            // text from nothing; the two must split into the same lines.
            pieceByPiece.assign(texts[step], prefixes[step]);
            ReportText atOnce;
            atOnce.assign(texts[step], 0);
            QCOMPARE(pieceByPiece.text(), texts[step]);
            QCOMPARE(linesOf(pieceByPiece), linesOf(atOnce));
        }
    }

    // The view is read-only: typed characters, Backspace, Delete, Return, Tab, both paste
    // shortcuts and Ctrl+X after Ctrl+A must all leave the report as it was.
    void typingDeletingAndPastingChangeNothing() {
        const QString report = numberedLines(5);
        m_view->setReport(report, 0);
        // With text on the clipboard, a paste that the view accepted would change the report.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClicks(m_view.get(), QStringLiteral("abc 12"));
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
            QTest::keyClick(m_view.get(), key);
        // Tab can move focus out of the view, so focus is given back before the shortcuts are
        // sent.
        m_view->setFocus();
        QTest::keyClick(m_view.get(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        QCOMPARE(m_view->report(), report);
    }

    void selectingAndCopying_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Ctrl+A") << "select all" << kTwoLines;
        QTest::newRow("Shift+End") << "shift end" << QStringLiteral("加工ピッチ:27  誤差:0.01");
        QTest::newRow("Shift+Down")
            << "shift down" << QStringLiteral("加工ピッチ:27  誤差:0.01\r\n");
        QTest::newRow("Shift+Right over the line end") << "shift right" << QStringLiteral("1\r\n3");
        QTest::newRow("click, Shift+click") << "shift click" << QStringLiteral("加工ピッチ:27");
    }

    void selectingAndCopying() {
        QFETCH(QString, how);
        QFETCH(QString, copied);
        m_view->setReport(kTwoLines, 0);
        // Clearing the clipboard first makes the later compare prove that Ctrl+C wrote the
        // selection.
        QGuiApplication::clipboard()->clear();
        if (how == "select all") {
            QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        } else if (how == "shift end") {
            QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ShiftModifier);
        } else if (how == "shift down") {
            QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
        } else if (how == "shift right") {
            // End puts the caret at 17 and Left at 16; the three Shift+Right steps then cover the
            // "1", the CR LF as one step and the "3", ending at 20.
            QTest::keyClick(m_view.get(), Qt::Key_End);
            QTest::keyClick(m_view.get(), Qt::Key_Left);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::ShiftModifier);
        } else {
            QWidget* viewport = m_view->viewport();
            // A click near the top-left corner puts the caret at 0, which anchors the Shift+click.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(3, 5));
            QCOMPARE(m_view->caretPosition(), 0);
            // caretPoint(8) measures the point just after "27" (positions 6 and 7) and sends the
            // caret back to 0 with Home, so the Shift+click selects positions 0 to 8.
            const QPoint after27 = caretPoint(8);
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, after27);
        }
        QCOMPARE(m_view->selectedText(), copied);
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Selecting and copying must leave the report untouched.
        QCOMPARE(m_view->report(), kTwoLines);
    }

    // Steps: "click N", "double-click N" and "triple-click N" on the character at text position N;
    // anything else is a key sequence.
    void selectingByWordAndLine_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("caret");
        const qsizetype second = kSecondLine;
        // Position second + 5 is the "2" of "120"; the word is selected and the caret ends after
        // it, at second + 7.
        QTest::newRow("double-click on 120")
            << QStringList{QStringLiteral("double-click %1").arg(second + 5)} << "120"
            << int(second + 7);
        QTest::newRow("double-click on katakana")
            << QStringList{"double-click 3"} << QStringLiteral("ピッチ") << 5;
        QTest::newRow("double-click on a number with a point")
            << QStringList{"double-click 15"} << "0.01" << 17;
        QTest::newRow("double-click on blanks") << QStringList{"double-click 8"} << "  " << 10;
        QTest::newRow("triple-click")
            << QStringList{QStringLiteral("triple-click %1").arg(second + 5)}
            << "38/ 120 x 108/  56" << int(second + 18);
        QTest::newRow("click after a triple-click")
            << QStringList{"triple-click 3", "click 1"} << "" << 1;
        // Plain Ctrl+Right moves without selecting; two presses reach 6, just after the colon.
        QTest::newRow("Ctrl+Right") << QStringList{"Ctrl+Right", "Ctrl+Right"} << "" << 6;
        // At the end of the first line, Ctrl+Right skips the CR LF to the start of the second
        // line, at second.
        QTest::newRow("Ctrl+Right at the line's end")
            << QStringList{"End", "Ctrl+Right"} << "" << int(second);
        // From the second line's end at second + 18, two Ctrl+Left presses land at second + 10,
        // the start of "108".
        QTest::newRow("Ctrl+Left")
            << QStringList{"Down", "End", "Ctrl+Left", "Ctrl+Left"} << "" << int(second + 10);
        // Down keeps column 0, so the caret is at second; Ctrl+Left then goes back over the CR LF
        // to 17, the end of the first line.
        QTest::newRow("Ctrl+Left at the line's start")
            << QStringList{"Down", "Ctrl+Left"} << "" << 17;
        QTest::newRow("Ctrl+Shift+Right") << QStringList{"Ctrl+Shift+Right", "Ctrl+Shift+Right"}
                                          << QStringLiteral("加工ピッチ:") << 6;
        QTest::newRow("Ctrl+Shift+Left back")
            << QStringList{"Ctrl+Shift+Right", "Ctrl+Shift+Right", "Ctrl+Shift+Left"}
            << QStringLiteral("加工") << 2;
        // Down and Right put the caret at second + 1; the three Ctrl+Shift+Left steps stop at
        // second, then 17, then 13, the start of "0.01".
        QTest::newRow("Ctrl+Shift+Left over the line end")
            << QStringList{"Down", "Right", "Ctrl+Shift+Left", "Ctrl+Shift+Left", "Ctrl+Shift+Left"}
            << QStringLiteral("0.01\r\n3") << 13;
    }

    void selectingByWordAndLine() {
        QFETCH(QStringList, steps);
        QFETCH(QString, selected);
        QFETCH(int, caret);
        m_view->setReport(kTwoLines, 0);
        QWidget* viewport = m_view->viewport();
        for (const QString& step : steps) {
            // The last space-separated field is the position for mouse steps; for key steps it is
            // not a number, reads as 0 and goes unused.
            const qsizetype position = step.section(u' ', -1).toLongLong();
            if (step.startsWith(QStringLiteral("click"))) {
                QTest::mouseClick(viewport, Qt::LeftButton, {}, characterPoint(position));
            } else if (step.startsWith(QStringLiteral("double-click"))) {
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, characterPoint(position));
            } else if (step.startsWith(QStringLiteral("triple-click"))) {
                // A triple click is sent as a double click followed by a third press and release
                // at the same point.
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, characterPoint(position));
                QTest::mousePress(viewport, Qt::LeftButton, {}, characterPoint(position));
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, characterPoint(position));
            } else {
                // Key steps are parsed as portable key sequence text, and only their first key
                // combination is sent.
                const QKeyCombination key = QKeySequence::fromString(step)[0];
                QTest::keyClick(m_view.get(), key.key(), key.keyboardModifiers());
            }
        }
        QCOMPARE(m_view->selectedText(), selected);
        QCOMPARE(m_view->caretPosition(), caret);
    }

    // Dragging a selection past the top or bottom edge scrolls the box that way.
    void draggingPastAnEdgeScrolls_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("above the top edge") << true;
        QTest::newRow("below the bottom edge") << false;
    }

    void draggingPastAnEdgeScrolls() {
        QFETCH(bool, up);
        m_view->setReport(numberedLines(300), 0);
        m_view->verticalScrollBar()->setValue(100);
        QWidget* viewport = m_view->viewport();
        const QPoint start(20, viewport->height() / 2);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // The press sets the caret, which becomes the selection's anchor.
        const qsizetype anchor = m_view->caretPosition();
        const QPoint outside(20, up ? -3 : viewport->height() + 3);
        for (int move = 0; move < 5; ++move)
            QTest::mouseMove(viewport, outside);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, outside);
        QVERIFY(up ? m_view->firstVisibleLine() < 100 : m_view->firstVisibleLine() > 100);
        QVERIFY(up ? m_view->caretPosition() < anchor : m_view->caretPosition() > anchor);
        // The selection must run exactly from the anchor to the caret, whichever side the caret
        // ends on.
        QCOMPARE(m_view->selectedText().size(), std::abs(m_view->caretPosition() - anchor));
    }

    // From column 5 of line 40, after the box was scrolled sideways so far that the caret no
    // longer shows; line 41 is "ab".
    void verticalMotionsKeepTheColumn_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("Up") << QStringList{"Up"} << 39 << 5;
        QTest::newRow("Down onto a short line") << QStringList{"Down"} << 41 << 2;
        QTest::newRow("Down through a short line") << QStringList{"Down", "Down"} << 42 << 5;
        QTest::newRow("Shift+Down through a short line")
            << QStringList{"Shift+Down", "Shift+Down"} << 42 << 5;
        QTest::newRow("PageUp") << QStringList{"PgUp"} << -1 << 5;
        QTest::newRow("PageDown") << QStringList{"PgDown"} << -2 << 5;
        QTest::newRow("Left between them starts afresh")
            << QStringList{"Down", "Left", "Down"} << 42 << 1;
    }

    void verticalMotionsKeepTheColumn() {
        QFETCH(QStringList, keys);
        QFETCH(int, line);
        QFETCH(int, column);
        const QString report = linesWithAShortOne(100, 41);
        m_view->setReport(report, 0);
        const qsizetype lineLength = 202;
        // The number of lines that fit in the viewport after 2-pixel margins top and bottom; rows
        // with line -1 and -2 stand for 40 minus and plus this page.
        const int page = (m_view->viewport()->height() - 4) / m_view->fontMetrics().lineSpacing();
        if (line == -1)
            line = 40 - page;
        if (line == -2)
            line = 40 + page;
        QTest::keyClick(m_view.get(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Right);
        // Scrolling fully right hides the caret, so the remembered column must not depend on the
        // caret being in view.
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->maximum());
        for (const QString& key : keys) {
            const QKeyCombination combination = QKeySequence::fromString(key)[0];
            QTest::keyClick(m_view.get(), combination.key(), combination.keyboardModifiers());
        }
        const qsizetype lineStart = line <= 41 ? line * lineLength : line * lineLength - 198;
        QCOMPARE(m_view->caretPosition(), lineStart + column);
    }

    // A tab reaches the next stop of eight half-width columns; a click lands where the character
    // after it is drawn, and the box scrolls far enough for the line with its tabs.
    void tabsAreMeasuredAsDrawn_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("tab first") << "\t" << false;
        QTest::newRow("tab after two characters") << "ab\t" << false;
        QTest::newRow("tab right at a stop") << "abcdefgh\t" << false;
        QTest::newRow("two tabs") << "a\t\t" << false;
        QTest::newRow("tab after full-width text") << QStringLiteral("誤差\t") << false;
        QTest::newRow("tabs in a line scrolled sideways")
            << QString(300, u'y') + QStringLiteral("\tz\t") << true;
    }

    void tabsAreMeasuredAsDrawn() {
        QFETCH(QString, before);
        QFETCH(bool, scrolled);
        const QFontMetricsF metrics(m_view->font());
        // A tab stop spans eight space widths in the view's font.
        const qreal stop = 8 * metrics.horizontalAdvance(u' ');
        qreal expectedX = 0;
        // floor(x / stop) + 1 picks the next stop strictly beyond x, so text that ends exactly on
        // a stop still moves a whole stop on.
        for (const QChar c : before)
            expectedX = c == u'\t' ? (std::floor(expectedX / stop) + 1) * stop
                                   : expectedX + metrics.horizontalAdvance(c);
        const QString tail = QStringLiteral("\r\nshort\r\n");
        QScrollBar* horizontal = m_view->horizontalScrollBar();

        // Where the X is drawn: the first column that differs from a blank in its place.
        m_view->setReport(before + QStringLiteral(" ") + tail, 0);
        // Scrolled to the line's end, the box lays the line out from its middle.
        const int scroll = scrolled ? horizontal->maximum() : 0;
        // The scroll is set again after each setReport because a new report sends the view back to
        // its first line and column.
        horizontal->setValue(scroll);
        // This picture has a blank where the X will be, so any pixel that differs in the next
        // picture belongs to the X.
        const QImage blank = m_view->viewport()->grab().toImage();
        m_view->setReport(before + QStringLiteral("X") + tail, 0);
        horizontal->setValue(scroll);
        // Confirms that both pictures share one scroll offset.
        QCOMPARE(horizontal->value(), scroll);
        const int inkX = firstDifferingColumn(blank, m_view->viewport()->grab().toImage());
        QVERIFY(inkX >= 0);
        // inkX is in viewport pixels; adding the scroll and taking off the 2-pixel margin gives
        // the line's own x, which must lie within 2 pixels of the tab arithmetic.
        QVERIFY2(std::abs(inkX + scroll - 2 - expectedX) <= 2,
                 qPrintable(QStringLiteral("X drawn at %1, expected at %2")
                                .arg(inkX + scroll - 2)
                                .arg(expectedX)));

        // A click one pixel into the X on the first line must put the caret before it, at
        // before.size().
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {},
                          QPoint(inkX + 1, 2 + m_view->fontMetrics().lineSpacing() / 2));
        QCOMPARE(m_view->caretPosition(), before.size());
        // The scroll range plus the visible width must reach at least as far as where the X is
        // drawn.
        QVERIFY(horizontal->maximum() + m_view->viewport()->width() >= expectedX);
    }

    void caretBlinksWhileFocused() {
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flashTime = hints->cursorFlashTime();
        // A 100 ms flash time with 12 grabs 25 ms apart spans about 300 ms, long enough to see the
        // caret both shown and hidden.
        hints->setCursorFlashTime(100);
        m_view->setReport(kTwoLines, 0);
        m_view->setFocus();
        QTest::keyClick(m_view.get(), Qt::Key_Right); // shows the caret, restarting the blink
        QSet<QByteArray> pictures;
        const auto collect = [&] {
            for (int i = 0; i < 12; ++i) {
                const QImage picture = m_view->viewport()->grab().toImage();
                // The raw bytes of each picture go into a set, so the set's size counts distinct
                // frames.
                pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                                           picture.sizeInBytes()));
                QTest::qWait(25);
            }
        };
        collect();
        QCOMPARE(pictures.size(), 2); // caret shown, caret hidden
        // Without focus the caret must not blink, so every grab gives the same picture.
        m_view->clearFocus();
        pictures.clear();
        collect();
        QCOMPARE(pictures.size(), 1);
        // Restores the application-wide flash time for later slots.
        hints->setCursorFlashTime(flashTime);
    }

    void afterEachWriteTheBoxShowsItsFirstLine() {
        // 300 lines of 200 characters plus CR LF give room to scroll both down and sideways.
        m_view->setReport(numberedLines(300, 200), 0);
        // Ctrl+End, Up and End reach the end of the last full line, which scrolls the box down and
        // right.
        QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_Up);
        QTest::keyClick(m_view.get(), Qt::Key_End);
        QVERIFY(m_view->firstVisibleLine() > 0);
        QVERIFY(m_view->horizontalScrollBar()->value() > 0);
        m_view->setReport(numberedLines(301, 200), m_view->report().size());
        QCOMPARE(m_view->firstVisibleLine(), 0);
        QCOMPARE(m_view->horizontalScrollBar()->value(), 0);
        QCOMPARE(m_view->caretPosition(), 0);
        QCOMPARE(m_view->selectedText(), QString());
    }

    void aLongLineStaysOnOneLineAndScrollsIntoView() {
        const QString longLine = QString(400, u'x') + QStringLiteral("END");
        m_view->setReport(QStringLiteral("short\r\n") + longLine + QStringLiteral("\r\n"), 0);
        QScrollBar* horizontal = m_view->horizontalScrollBar();
        // The long line's width in pixels; the range must cover at least that width minus the
        // visible width and no more than the width itself.
        const int wide = QFontMetrics(m_view->font()).horizontalAdvance(longLine);
        QVERIFY(horizontal->maximum() >= wide - m_view->viewport()->width());
        QVERIFY(horizontal->maximum() <= wide);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_End);
        // 7 counts "short" with its CR LF, so End on the long line puts the caret at 7 + 403 =
        // 410.
        QCOMPARE(m_view->caretPosition(), 7 + longLine.size());
        QVERIFY(horizontal->value() > 0);
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QCOMPARE(horizontal->value(), 0);
    }

    // CR LF ends a line like LF alone: nothing of it is drawn.
    void lineEndsDrawNoGlyph() {
        // The picture of LF-ended lines is the reference that the CR LF version must match pixel
        // for pixel.
        m_view->setReport(QStringLiteral("ab\ncd\n"), 0);
        const QImage withLf = m_view->viewport()->grab().toImage();
        m_view->setReport(QStringLiteral("ab\r\ncd\r\n"), 0);
        QCOMPARE(m_view->viewport()->grab().toImage(), withLf);
        // Changing one drawn letter must change the picture, which shows that the equal compare
        // above can detect differences.
        m_view->setReport(QStringLiteral("ab\r\nce\r\n"), 0);
        QVERIFY(m_view->viewport()->grab().toImage() != withLf);
    }

private:
    // The middle of the character at text position `position`, in the viewport (no tabs before
    // it on its line, box not scrolled).
    QPoint characterPoint(qsizetype position) const {
        const QString& text = m_view->report();
        const qsizetype lineStart = text.lastIndexOf(u'\n', position - 1) + 1;
        const int line = static_cast<int>(text.left(lineStart).count(u'\n'));
        const QFontMetricsF metrics(m_view->font());
        // The advance of the text before the character plus half the character's own advance gives
        // its middle.
        const qreal x = metrics.horizontalAdvance(text.mid(lineStart, position - lineStart)) +
                        metrics.horizontalAdvance(text[position]) / 2;
        const int height = m_view->fontMetrics().lineSpacing();
        // Adds the 2-pixel margin on both axes and puts y at the middle of the line's height.
        return {2 + static_cast<int>(x), 2 + line * height + height / 2};
    }

    // Where in the viewport the caret stands after `moves` steps right from the start.
    QPoint caretPoint(int moves) {
        // Keys move the caret so that the view itself decides where it stands; the text before it
        // is then measured, which only fits the first line, as the fixed y of 5 does.
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Right);
        const QFontMetrics metrics(m_view->font());
        const int x = 2 + metrics.horizontalAdvance(m_view->report().left(m_view->caretPosition()));
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        return {x, 5};
    }

    // Owned by the fixture and replaced before each slot by init.
    std::unique_ptr<ReportView> m_view;
};

// Builds a main that creates the application object and runs every private slot of ReportViewTest.
QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
