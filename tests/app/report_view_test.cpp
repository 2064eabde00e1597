#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "app/report_text.h"
#include "app/report_view.h"

namespace {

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

const QString kTwoLines = QStringLiteral("加工ピッチ:27  誤差:0.01\r\n38/ 120 x 108/  56\r\n");

} // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private slots:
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
        report.assign(text, 0);
        QCOMPARE(report.text(), text);
        QCOMPARE(linesOf(report), lines);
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
        QTest::newRow("last line rewritten")
            << QStringList{"h\r\n新規 12\r\n", "h\r\n新規 13\r\n", "h\r\n新規 13\r\nfit\r\n"}
            << QList<int>{0, 3, 9};
        QTest::newRow("cut between CR and LF")
            << QStringList{"a\r\nb\r\n", "a\rX"} << QList<int>{0, 2};
        QTest::newRow("LF joining a kept CR") << QStringList{"a\r", "a\r\nb"} << QList<int>{0, 2};
        QTest::newRow("emptied") << QStringList{"a\r\nb", ""} << QList<int>{0, 0};
        QTest::newRow("prefix beyond the old text")
            << QStringList{"ab", "abcd\r\ne"} << QList<int>{0, 6};
    }

    void writingOnAKeptPrefix() {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, prefixes);
        ReportText pieceByPiece;
        for (qsizetype step = 0; step < texts.size(); ++step) {
            pieceByPiece.assign(texts[step], prefixes[step]);
            ReportText atOnce;
            atOnce.assign(texts[step], 0);
            QCOMPARE(pieceByPiece.text(), texts[step]);
            QCOMPARE(linesOf(pieceByPiece), linesOf(atOnce));
        }
    }

    void typingDeletingAndPastingChangeNothing() {
        const QString report = numberedLines(5);
        m_view->setReport(report, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClicks(m_view.get(), QStringLiteral("abc 12"));
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
            QTest::keyClick(m_view.get(), key);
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
        QGuiApplication::clipboard()->clear();
        if (how == "select all") {
            QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        } else if (how == "shift end") {
            QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ShiftModifier);
        } else if (how == "shift down") {
            QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
        } else if (how == "shift right") {
            QTest::keyClick(m_view.get(), Qt::Key_End);
            QTest::keyClick(m_view.get(), Qt::Key_Left);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::ShiftModifier);
        } else {
            QWidget* viewport = m_view->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(3, 5));
            QCOMPARE(m_view->caretPosition(), 0);
            const QPoint after27 = caretPoint(8);
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, after27);
        }
        QCOMPARE(m_view->selectedText(), copied);
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(m_view->report(), kTwoLines);
    }

    void afterEachWriteTheBoxShowsItsFirstLine() {
        m_view->setReport(numberedLines(300, 200), 0);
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
        const int wide = QFontMetrics(m_view->font()).horizontalAdvance(longLine);
        QVERIFY(horizontal->maximum() >= wide - m_view->viewport()->width());
        QVERIFY(horizontal->maximum() <= wide);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_End);
        QCOMPARE(m_view->caretPosition(), 7 + longLine.size());
        QVERIFY(horizontal->value() > 0);
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QCOMPARE(horizontal->value(), 0);
    }

    // CR LF ends a line like LF alone: nothing of it is drawn.
    void lineEndsDrawNoGlyph() {
        m_view->setReport(QStringLiteral("ab\ncd\n"), 0);
        const QImage withLf = m_view->viewport()->grab().toImage();
        m_view->setReport(QStringLiteral("ab\r\ncd\r\n"), 0);
        QCOMPARE(m_view->viewport()->grab().toImage(), withLf);
        m_view->setReport(QStringLiteral("ab\r\nce\r\n"), 0);
        QVERIFY(m_view->viewport()->grab().toImage() != withLf);
    }

private:
    // Where in the viewport the caret stands after `moves` steps right from the start.
    QPoint caretPoint(int moves) {
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Right);
        const QFontMetrics metrics(m_view->font());
        const int x = 2 + metrics.horizontalAdvance(m_view->report().left(m_view->caretPosition()));
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        return {x, 5};
    }

    std::unique_ptr<ReportView> m_view;
};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
