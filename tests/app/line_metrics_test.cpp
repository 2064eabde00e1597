#include <cmath>

#include <QTest>
#include <QTextLayout>
#include <QTextOption>

#include "app/line_metrics.h"
#include "app/line_widths.h"
#include "app/report_text.h"
#include "ui_common/app_fonts.h"

namespace {

// The box's face, whose printable ASCII all have one advance, and a proportional face.
QFont faceNamed(const QString& face) {
    return face == QLatin1String("fixed-pitch") ? fixedPitchFont(13) : proportionalFont(13);
}

// `line` laid out whole, as a plain text box lays it out, tab stops every eight blanks: what the
// measured and sliced lines must agree with.
struct WholeLine {
    WholeLine(const QString& line, const QFont& font) : layout(line, font) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(u' '));
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    qreal xOf(qsizetype position) const {
        return layout.lineAt(0).cursorToX(static_cast<int>(position));
    }

    QTextLayout layout;
};

// Lines with what a report line may hold: numbers, full-width text, tabs anywhere.
void addLines() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("line");
    const QString lines[][2] = {
        {"empty", ""},
        {"a report line", " 38/ 120 x 108/  56   0.01234  *"},
        {"full-width", QStringLiteral("加工ピッチ:27  誤差:0.01")},
        {"tab first", "\tx"},
        {"tab after two characters", "ab\tx"},
        {"tab right at a stop", "abcdefgh\tx"},
        {"two tabs after full-width text", QStringLiteral("誤差\t\t1")},
        {"long with tabs", QString(300, u'y') + QStringLiteral("\tz\t") + QString(300, u'w')},
    };
    for (const QString face : {"fixed-pitch", "proportional"})
        for (const auto& [name, line] : lines)
            QTest::newRow(qPrintable(face + QStringLiteral(", ") + name)) << face << line;
}

} // namespace

class LineMetricsTest : public QObject {
    Q_OBJECT

private slots:
    void widthIsTheLaidOutWidth_data() { addLines(); }

    void widthIsTheLaidOutWidth() {
        QFETCH(QString, face);
        QFETCH(QString, line);
        const LineMetrics metrics(faceNamed(face));
        const WholeLine whole(line, faceNamed(face));
        for (qsizetype end = 0; end <= line.size(); ++end) {
            if (end < line.size() && line[end].isLowSurrogate())
                continue;
            QVERIFY2(std::abs(metrics.width(QStringView(line).left(end)) - whole.xOf(end)) < 0.01,
                     qPrintable(QStringLiteral("up to %1").arg(end)));
        }
    }

    // Wherever the box shows a line, the slice laid out holds what shows and a few characters
    // around it, no more, and draws each character where the whole line would.
    void aSliceDrawsItsPartAsTheWholeLine_data() { addLines(); }

    void aSliceDrawsItsPartAsTheWholeLine() {
        QFETCH(QString, face);
        QFETCH(QString, line);
        const LineMetrics metrics(faceNamed(face));
        const WholeLine whole(line, faceNamed(face));
        const qreal lineWidth = whole.xOf(line.size());
        constexpr qreal kBoxWidth = 120;
        for (qreal left = 0; left <= lineWidth; left += 37) {
            const QString where = QStringLiteral("box from %1").arg(left);
            const LineSlice slice = metrics.sliceAround(line, left, left + kBoxWidth);
            QVERIFY2(slice.start == 0 || whole.xOf(slice.start + 8) < left, qPrintable(where));
            QVERIFY2(slice.end == line.size() || whole.xOf(slice.end - 8) > left + kBoxWidth,
                     qPrintable(where));
            // A line of megabytes is laid out only where it shows.
            const qreal narrowest = QFontMetricsF(faceNamed(face)).horizontalAdvance(u'.');
            QVERIFY2(static_cast<qreal>(slice.end - slice.start) <=
                         kBoxWidth / narrowest + 2 * 8 + 4,
                     qPrintable(where));

            QTextLayout layout;
            metrics.layOut(layout, line, slice);
            QVERIFY2(std::abs(slice.x - whole.xOf(slice.start)) < 0.01, qPrintable(where));
            QVERIFY2(std::abs(slice.endX - whole.xOf(slice.end)) < 0.01, qPrintable(where));
            for (qsizetype i = slice.start; i <= slice.end; ++i)
                QVERIFY2(std::abs(slice.x +
                                  layout.lineAt(0).cursorToX(static_cast<int>(i - slice.start)) -
                                  whole.xOf(i)) < 0.01,
                         qPrintable(where + QStringLiteral(", character %1").arg(i)));
        }
    }

    // Characters outside the basic plane are two code units, never parted at a slice's ends.
    void aSliceKeepsPairsOfSurrogatesWhole_data() {
        QTest::addColumn<QString>("line");
        const QString astral = QStringLiteral("\U00020BB7");
        QTest::newRow("pairs from an even position") << astral.repeated(200);
        QTest::newRow("pairs from an odd position") << QStringLiteral("a") + astral.repeated(200);
        QTest::newRow("pairs between tabs") << (astral + QStringLiteral("\tb")).repeated(100);
    }

    void aSliceKeepsPairsOfSurrogatesWhole() {
        QFETCH(QString, line);
        const LineMetrics metrics(fixedPitchFont(13));
        for (qreal left = 0; left <= 2000; left += 6.5) {
            const LineSlice slice = metrics.sliceAround(line, left, left + 120);
            QVERIFY2(slice.start == 0 || !line[slice.start].isLowSurrogate(),
                     qPrintable(QStringLiteral("box from %1").arg(left)));
            QVERIFY2(slice.end == line.size() || !line[slice.end].isLowSurrogate(),
                     qPrintable(QStringLiteral("box from %1").arg(left)));
        }
    }

    // A click anywhere on a line lands where it would on the whole line laid out.
    void columnAtFindsWhatTheWholeLineFinds_data() { addLines(); }

    void columnAtFindsWhatTheWholeLineFinds() {
        QFETCH(QString, face);
        QFETCH(QString, line);
        const LineMetrics metrics(faceNamed(face));
        const WholeLine whole(line, faceNamed(face));
        for (qreal x = -5; x <= whole.xOf(line.size()) + 20; x += 3.3)
            for (const auto mode :
                 {QTextLine::CursorBetweenCharacters, QTextLine::CursorOnCharacter})
                QVERIFY2(metrics.columnAt(line, x, mode) ==
                             whole.layout.lineAt(0).xToCursor(x, mode),
                         qPrintable(QStringLiteral("x %1, mode %2").arg(x).arg(mode)));
    }

    // A face changed after measuring is measured anew.
    void aNewFaceIsMeasuredAnew() {
        LineMetrics metrics(fixedPitchFont(13));
        const QString line = QStringLiteral("ab\t誤差 27");
        metrics.width(line);
        metrics.setFont(proportionalFont(26));
        QCOMPARE(metrics.width(line), WholeLine(line, proportionalFont(26)).xOf(line.size()));
    }

    // Writing a report piece by piece keeps the widest line as measuring it at once would, also
    // when the widest line is rewritten or removed.
    void widestLineAfterEachWrite_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("prefixes");
        QTest::newRow("lines appended")
            << QStringList{"h1\r\n", "h1\r\nh2 wider\r\n", "h1\r\nh2 wider\r\nw\r\n"}
            << QList<int>{0, 4, 15};
        QTest::newRow("widest line rewritten narrower")
            << QStringList{"h\r\n新規 12345\r\n", "h\r\n新規 1\r\n"} << QList<int>{0, 3};
        QTest::newRow("widest line kept, a narrower one rewritten")
            << QStringList{"widest line\r\nab", "widest line\r\na"} << QList<int>{0, 14};
        QTest::newRow("two lines equally widest, one rewritten")
            << QStringList{"abc\r\nabc\r\n", "abc\r\na"} << QList<int>{0, 5};
        QTest::newRow("emptied") << QStringList{"a\r\nbcd", ""} << QList<int>{0, 0};
    }

    void widestLineAfterEachWrite() {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, prefixes);
        const LineMetrics metrics(fixedPitchFont(13));
        ReportText text;
        LineWidths widths;
        widths.measureFrom(text, metrics, 0);
        for (qsizetype step = 0; step < texts.size(); ++step) {
            widths.measureFrom(text, metrics, text.assign(texts[step], prefixes[step]));
            qreal widest = 0;
            for (int line = 0; line < text.lineCount(); ++line)
                widest = std::max(widest, metrics.width(text.line(line)));
            QCOMPARE(widths.widest(), widest);
        }
    }
};

QTEST_MAIN(LineMetricsTest)
#include "line_metrics_test.moc"
