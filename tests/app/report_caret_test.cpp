/*
 * Tests how ReportCaret moves its anchor and position over a ReportText, measured in a fixed-pitch
 * face. Each case assigns the text and puts the caret at one place with select(). It then applies
 * the steps with move(), using pages of three lines, and checks both ends. Positions are offsets
 * into the text, and a CR LF counts as two of them. The caret remembers a column across vertical
 * motions, and several cases check when it keeps that column or takes a new one.
 */
#include <QTest>

#include "app/line_metrics.h"
#include "app/report_caret.h"
#include "app/report_text.h"
#include "ui_common/app_fonts.h"

namespace {

using Motion = ReportCaret::Motion;

// A step of a row: the motion, and whether it extends the selection as Shift does.
struct Step {
    Motion motion;
    // Defaults to false, so a step written as {Motion::X} moves without extending the selection.
    bool extendSelection = false;
};

// Lines 0 to 9 of ten characters each, but for line 3, which is "ab".
QString tenLinesWithAShortOne() {
    QString text;
    for (int line = 0; line < 10; ++line)
        text += (line == 3 ? QStringLiteral("ab") : QString(10, QChar(u'0' + line))) +
                QStringLiteral("\r\n");
    return text;
}

// Where column `column` of line `line` of tenLinesWithAShortOne() is.
int at(int line, int column) {
    return line * 12 - (line > 3 ? 8 : 0) + column;
}

} // namespace

// Registers Step with the meta-type system so QList<Step> can be a data column.
Q_DECLARE_METATYPE(Step)

class ReportCaretTest : public QObject {
    Q_OBJECT

private slots:
    // From `start`, with pages of 3 lines.
    void motions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        // Position 2 is just before the CR LF and 4 just after it, so one character motion crosses
        // both code units.
        const QString crLf = QStringLiteral("ab\r\ncd");
        // Positions 1 and 2 hold one surrogate pair, so the character motions go from 1 to 3 and
        // back.
        const QString astral = QStringLiteral("a\U00020BB7b");
        const QString words = QStringLiteral("abc def\r\nghi");
        const QString lines = tenLinesWithAShortOne();
        QTest::newRow("next char over CR LF")
            << crLf << 2 << QList<Step>{{Motion::NextChar}} << 4 << 4;
        QTest::newRow("previous char over CR LF")
            << crLf << 4 << QList<Step>{{Motion::PreviousChar}} << 2 << 2;
        QTest::newRow("previous char at the start")
            << crLf << 0 << QList<Step>{{Motion::PreviousChar}} << 0 << 0;
        QTest::newRow("next char at the end")
            << crLf << 6 << QList<Step>{{Motion::NextChar}} << 6 << 6;
        QTest::newRow("next char over a pair of surrogates")
            << astral << 1 << QList<Step>{{Motion::NextChar}} << 3 << 3;
        QTest::newRow("previous char over a pair of surrogates")
            << astral << 3 << QList<Step>{{Motion::PreviousChar}} << 1 << 1;
        QTest::newRow("next word") << words << 0 << QList<Step>{{Motion::NextWord}} << 4 << 4;
        // From 7, the end of "abc def", the next word is "ghi" at 9, past the CR LF.
        QTest::newRow("next word at the line's end")
            << words << 7 << QList<Step>{{Motion::NextWord}} << 9 << 9;
        QTest::newRow("previous word")
            << words << 6 << QList<Step>{{Motion::PreviousWord}} << 4 << 4;
        QTest::newRow("previous word at the line's start")
            << words << 9 << QList<Step>{{Motion::PreviousWord}} << 7 << 7;
        // EndOfLine moves both ends to 7; StartOfLine with Shift keeps the anchor at 7 and brings
        // the position to 0.
        QTest::newRow("start and end of the line")
            << words << 5 << QList<Step>{{Motion::EndOfLine}, {Motion::StartOfLine, true}} << 7
            << 0;
        QTest::newRow("end and start of the text")
            << words << 5 << QList<Step>{{Motion::EndOfDocument, true}, {Motion::StartOfDocument}}
            << 0 << 0;
        QTest::newRow("down onto a short line")
            << lines << at(2, 5) << QList<Step>{{Motion::NextLine}} << at(3, 2) << at(3, 2);
        QTest::newRow("down through a short line keeps the column")
            << lines << at(2, 5) << QList<Step>{{Motion::NextLine}, {Motion::NextLine}} << at(4, 5)
            << at(4, 5);
        QTest::newRow("selecting up through a short line keeps the column")
            << lines << at(4, 5)
            << QList<Step>{{Motion::PreviousLine, true}, {Motion::PreviousLine, true}} << at(4, 5)
            << at(2, 5);
        // PreviousChar takes the caret to at(3, 1), and that column 1 replaces the remembered 5.
        QTest::newRow("a motion along the line takes a new column")
            << lines << at(2, 5)
            << QList<Step>{{Motion::NextLine}, {Motion::PreviousChar}, {Motion::NextLine}}
            << at(4, 1) << at(4, 1);
        QTest::newRow("up on the first line")
            << lines << at(0, 4) << QList<Step>{{Motion::PreviousLine}} << at(0, 4) << at(0, 4);
        // at(10, 0) is the text's end, on the empty last line, so there is no line below it.
        QTest::newRow("down on the last line")
            << lines << at(10, 0) << QList<Step>{{Motion::NextLine}} << at(10, 0) << at(10, 0);
        QTest::newRow("page down through a short line")
            << lines << at(0, 7) << QList<Step>{{Motion::NextPage}, {Motion::NextPage}} << at(6, 7)
            << at(6, 7);
        QTest::newRow("page down near the end")
            << lines << at(8, 7) << QList<Step>{{Motion::NextPage}} << at(10, 0) << at(10, 0);
        QTest::newRow("page up near the start")
            << lines << at(2, 7) << QList<Step>{{Motion::PreviousPage}} << at(0, 7) << at(0, 7);
    }

    void motions() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QList<Step>, steps);
        QFETCH(int, anchor);
        QFETCH(int, position);
        ReportText report;
        report.assign(text, 0);
        const LineMetrics metrics(fixedPitchFont(13));
        ReportCaret caret(report, metrics);
        // Anchor and position both start at `start`, with nothing selected.
        caret.select(start, start);
        for (const Step& step : steps)
            caret.move(step.motion, step.extendSelection, 3);
        QCOMPARE(caret.anchor(), anchor);
        QCOMPARE(caret.position(), position);
    }

    // A selection made anew forgets the column of the vertical motions before it.
    void selectingTakesANewColumn() {
        ReportText report;
        report.assign(tenLinesWithAShortOne(), 0);
        const LineMetrics metrics(fixedPitchFont(13));
        ReportCaret caret(report, metrics);
        caret.select(at(0, 8), at(0, 8));
        // This NextLine leaves column 8 remembered.
        caret.move(Motion::NextLine, false, 3);
        // Selecting anew from at(1, 1) to at(1, 3) replaces that column with the position's
        // column, 3.
        caret.select(at(1, 1), at(1, 3));
        caret.move(Motion::NextLine, true, 3);
        QCOMPARE(caret.anchor(), at(1, 1));
        QCOMPARE(caret.position(), at(2, 3));
        QCOMPARE(caret.selectionStart(), at(1, 1));
        QCOMPARE(caret.selectionEnd(), at(2, 3));
    }
};

QTEST_MAIN(ReportCaretTest)
#include "report_caret_test.moc"
