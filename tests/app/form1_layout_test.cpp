/*
 * Checks Form1's look before any calculation runs: geometry, starting texts, fills, alignment,
 * fonts, focus and button flags, the report box, colours under a dark theme, Qt's own menu texts,
 * and that resizing moves nothing. design is the reference table of every direct child, with
 * rectangles built by twips. controls_data turns each entry into a data row tagged with the object
 * name, and controls and fonts find their widget again through QTest::currentDataTag. Each test
 * builds its own Form1, so no widget state carries from one test to the next.
 */
#include <limits>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/form1.h"
#include "app/report_view.h"
#include "ui_common/qt_translation.h"

namespace {

QRect twips(int left, int top, int width, int height) {
    // Integer division truncates. For example, twips(240, 240, 1575, 375) gives (16, 16, 105, 25),
    // and 1710 / 15 is 114.
    return {left / 15, top / 15, width / 15, height / 15};
}

const QColor kYellow(0xFF, 0xFF, 0xC0);
const QColor kCyan(0xC0, 0xFF, 0xFF);

// One design row, keyed by object name. alignment defaults to left, and only Text1(0) and Text1(1)
// ask for right alignment.
struct Expected {
    QByteArray name;
    QRect geometry;
    QString text;
    QColor fill; // invalid: the control keeps the face colour
    Qt::Alignment alignment = Qt::AlignLeft;
};

QList<Expected> design() {
    QList<Expected> controls = {
        {"Label1(0)", twips(240, 240, 1575, 375), "既設主軸側歯車", {}},
        {"Label1(1)", twips(240, 600, 1695, 375), "既設送りネジ側歯車", {}},
        {"Label7", twips(2520, 480, 1215, 495), "既設送りネジ側歯車固定", {}},
        {"Check1", twips(3840, 480, 255, 375), "", {}},
        {"Label5", twips(240, 1080, 1935, 255), "主軸側歯車", {}},
        {"Label1(2)", twips(240, 1680, 855, 255), "換え歯車", {}},
        {"Label2", twips(240, 4920, 855, 375), "既存ﾋﾟｯﾁ", {}},
        {"Text3", twips(1680, 6240, 735, 375), "27", kCyan},
        {"Label3", twips(240, 6360, 1215, 375), "加工ピッチ", {}},
        {"Text4", twips(1680, 6600, 735, 375), "0.01", kCyan},
        {"Label4", twips(240, 6720, 1095, 375), "誤差", {}},
        {"Command1", twips(2640, 6240, 1455, 375), "計算の実行&C", {}},
        {"Command2", twips(2640, 6720, 735, 375), "印刷&P", {}},
        {"Command3", twips(3360, 6720, 735, 375), "終了&Q", {}},
        {"Label6", twips(4560, 120, 4815, 255), "有限会社ケルザ 換え歯車計算プロクラム ", {}},
        {"Text6", twips(4560, 480, 5655, 6615), "", {}},
        {"Text1(0)", twips(1920, 120, 495, 375), "38", kYellow, Qt::AlignRight},
        {"Text1(1)", twips(1920, 495, 495, 375), "84", kYellow, Qt::AlignRight},
        {"Text5(0)", twips(1920, 1080, 495, 375), "38", kYellow},
        {"Text5(1)", twips(2640, 1080, 495, 375), "58", kYellow},
        {"Text5(2)", twips(3360, 1080, 495, 375), "", kYellow},
    };
    // The left, top and starting text of one grid box. Every grid box has the same size, 495 by
    // 375, which the loops below supply.
    struct Box {
        int left;
        int top;
        const char* text;
    };
    const Box text1[] = {
        {1920, 1710, "140"}, {1920, 2085, "136"}, {1920, 2460, "132"}, {1920, 2835, "127"},
        {1920, 3210, "120"}, {1920, 3585, "110"}, {1920, 3960, "108"}, {1920, 4335, "100"},
        {2640, 1680, "96"},  {2640, 2085, "84"},  {2640, 2460, "60"},  {2640, 2835, "56"},
        {2640, 3210, "38"},  {2640, 3585, ""},    {2640, 3960, ""},    {2640, 4320, ""},
        {3360, 1710, ""},    {3360, 2085, ""},    {3360, 2460, ""},    {3360, 2835, ""},
        {3360, 3210, ""},    {3360, 3585, ""},    {3360, 3960, ""},    {3360, 4335, ""},
    };
    const Box text2[] = {
        {1920, 4920, "20"}, {1920, 5295, "16"}, {1920, 5670, "12"},
        {2640, 4920, "10"}, {2640, 5280, "8"},  {2640, 5670, ""},
        {3360, 4920, ""},   {3360, 5295, ""},   {3360, 5670, ""},
    };
    // Text1(0) and Text1(1) are already listed above, so these 24 boxes are numbered from 2 up to
    // Text1(25).
    for (int i = 0; i < 24; ++i)
        controls.append({"Text1(" + QByteArray::number(i + 2) + ")",
                         twips(text1[i].left, text1[i].top, 495, 375), text1[i].text, kYellow});
    for (int i = 0; i < 9; ++i)
        controls.append({"Text2(" + QByteArray::number(i) + ")",
                         twips(text2[i].left, text2[i].top, 495, 375), text2[i].text, kYellow});
    return controls;
}

// The text or caption a control starts with, whatever its kind.
QString initialText(const QWidget* control) {
    // Labels are tried first and the report view last. An unmatched kind yields a marker text that
    // cannot equal any design text, so the comparison shows the mismatch.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* report = qobject_cast<const ReportView*>(control))
        return report->report();
    return QStringLiteral("(unknown kind)");
}

bool isFixedPitch(const QFont& font) {
    // A font counts as fixed pitch only when each listed half-width character advances exactly as
    // far as '0' and each listed full-width character exactly twice as far. The qreal advances are
    // compared for exact equality.
    const QFontMetricsF metrics(font);
    const qreal half = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const QChar c : QStringLiteral(" .-/0123456789xiWEｯﾋﾟ"))
        if (metrics.horizontalAdvance(c) != half)
            return false;
    for (const QChar c : QStringLiteral("歯車組み合わせ実ピッチ既存誤差新規のギヤ作成例"))
        if (metrics.horizontalAdvance(c) != 2 * half)
            return false;
    return true;
}

// A dark desktop theme: light text on dark faces and boxes.
QPalette darkPalette(const QColor& text) {
    // QPalette's two-colour constructor sets the button and window colours and derives the other
    // roles from them. Base and the three text roles are then set explicitly, so the text colour
    // under test reaches labels, buttons and boxes.
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// The texts of the context menu that a right click on `widget` pops up, shortcuts left out.
QStringList contextMenuTexts(QWidget* widget) {
    // A synthetic mouse context-menu event at the widget's centre, carrying the matching global
    // position, so the widget opens its standard menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If no popup is active, a single "(no menu)" entry makes the caller's comparison fail
    // visibly.
    if (!menu)
        return {QStringLiteral("(no menu)")};
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    // Closes the popup so that it does not keep input away from later steps.
    menu->close();
    return texts;
}

} // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void window() {
        Form1 form;
        form.show();
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QVERIFY(form.isWindow());
        QCOMPARE(form.windowTitle(), QStringLiteral("ケルザ 換え歯車計算プロクラム "));
        // The window's client size in logical pixels. The next test relies on the same 695 by 483
        // for its grab.
        QCOMPARE(form.size(), QSize(695, 483));
        const QList<QSize> iconSizes = form.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)));
        QVERIFY(iconSizes.contains(QSize(32, 32)));
        QVERIFY(!form.findChild<QMenuBar*>());
        QVERIFY(!form.findChild<QToolBar*>());
        QVERIFY(!form.findChild<QStatusBar*>());
    }

    // The window is drawn at the display's resolution (sharp text on a scaled display), not drawn
    // at the design's and enlarged.
    void drawnAtTheDisplaysResolution() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The scale comes from QT_SCALE_FACTOR and is 1 when unset. With a factor of 2, the grab
        // must be 1390 by 966 device pixels at ratio 2.
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(form.devicePixelRatioF(), scale);
        const QPixmap picture = form.grab();
        QCOMPARE(picture.devicePixelRatio(), scale);
        QCOMPARE(picture.size(), (QSizeF(695, 483) * scale).toSize());
    }

    void controls_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("alignment");
        // The row tag is the control name, which the test reads back through currentDataTag, so
        // every name in design must be unique.
        for (const Expected& control : design())
            QTest::newRow(control.name.constData())
                << control.geometry << control.text << control.fill << int(control.alignment);
    }

    void controls() {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, fill);
        QFETCH(int, alignment);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Latin-1 is enough because every control name in design is ASCII.
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &form);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(initialText(control), text);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
            QCOMPARE(box->palette().color(QPalette::Base), fill);
            // Drawn in that colour too, above the text line.
            const QImage picture = box->grab().toImage();
            // Samples the middle column three logical pixels from the top, scaled to device pixels
            // (row 6 at ratio 2). That row lies above the text line, so glyphs cannot change the
            // colour.
            QCOMPARE(
                picture.pixelColor(picture.width() / 2, qRound(3 * picture.devicePixelRatio())),
                fill);
            // The box has no practical length limit; QLineEdit's default maximum is 32767.
            QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
        }
        if (auto* check = qobject_cast<QCheckBox*>(control))
            QVERIFY(!check->isChecked());
    }

    void noControlsBeyondTheDesign() {
        Form1 form;
        QSet<QString> expected;
        for (const Expected& control : design())
            expected.insert(QString::fromLatin1(control.name));
        QSet<QString> present;
        // Only direct children are collected, so widgets nested inside the report view, such as
        // its scroll bars, are not counted. Comparing sets makes both an extra control and a
        // missing one fail.
        for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            present.insert(child->objectName());
        QCOMPARE(present, expected);
    }

    void fonts_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("fixedPitch");
        // QFontInfo reports the font actually resolved. Every sampled control is 13 pixels except
        // Label6 at 16, and only the report Text6 is fixed pitch.
        QTest::newRow("Label1(0)") << 13 << false;
        QTest::newRow("Label7") << 13 << false;
        QTest::newRow("Text1(0)") << 13 << false;
        QTest::newRow("Text3") << 13 << false;
        QTest::newRow("Command1") << 13 << false;
        QTest::newRow("Check1") << 13 << false;
        QTest::newRow("Label6") << 16 << false;
        QTest::newRow("Text6") << 13 << true;
    }

    void fonts() {
        QFETCH(int, pixelSize);
        QFETCH(bool, fixedPitch);
        Form1 form;
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        const QFontInfo info(control->font());
        QCOMPARE(info.pixelSize(), pixelSize);
        QCOMPARE(info.weight(), int(QFont::Normal));
        QVERIFY(!info.italic());
        QVERIFY(!info.underline());
        QVERIFY(!info.strikeOut());
        // A Japanese face: the kanji of the captions have glyphs of their own.
        QVERIFY(QFontMetricsF(control->font()).inFontUcs4(U'歯'));
        QCOMPARE(isFixedPitch(control->font()), fixedPitch);
    }

    void labelsWrapAndTakeNoFocus() {
        Form1 form;
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        // Nine labels: Label1(0) to Label1(2), plus Label2 to Label7.
        QCOMPARE(labels.size(), 9);
        for (const QLabel* label : labels) {
            QVERIFY2(label->wordWrap(), qPrintable(label->objectName()));
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            // No label has a buddy, so no label moves the focus to another control.
            QVERIFY(!label->buddy());
        }
        // The check box's caption is a label of its own on two lines.
        auto* label7 = form.findChild<QLabel*>(QStringLiteral("Label7"));
        // The height the label needs at its own width exceeds one line of its font, so the caption
        // wraps onto at least two lines.
        QVERIFY(label7->heightForWidth(label7->width()) > QFontMetrics(label7->font()).height());
    }

    void buttonsAreNeitherDefaultNorCancel() {
        Form1 form;
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            // With neither flag set, Return in a box presses no button, which the keyboard test
            // relies on.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void reportBox() {
        Form1 form;
        auto* report = form.findChild<ReportView*>(QStringLiteral("Text6"));
        QVERIFY(report);
        QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The viewport takes its background from the application palette's Base colour rather than
        // from a fixed colour.
        QCOMPARE(report->viewport()->palette().color(report->viewport()->backgroundRole()),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(report->focusPolicy(), Qt::StrongFocus);
    }

    // Under a dark theme the boxes keep their light fills and draw their text in a colour that
    // reads on them; the report box and the labels follow the theme.
    void readableUnderADarkTheme_data() {
        QTest::addColumn<QColor>("themeText");
        QTest::addColumn<QColor>("boxText");
        // For the lighter theme text colours, the boxes switch to black text on their light fills.
        // The two darker colours already read on those fills, so they are kept as they are.
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light grey") << QColor(0xDD, 0xDD, 0xDD) << QColor(Qt::black);
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77) << QColor(Qt::black);
        QTest::newRow("dark grey, readable")
            << QColor(0x44, 0x44, 0x44) << QColor(0x44, 0x44, 0x44);
        QTest::newRow("dark blue, readable") << QColor(0, 0, 0x80) << QColor(0, 0, 0x80);
    }

    void readableUnderADarkTheme() {
        QFETCH(QColor, themeText);
        QFETCH(QColor, boxText);
        // The system palette is saved here so the test can return to it at the end.
        const QPalette systemPalette = QApplication::palette();
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The new palette reaches the widgets through events, which is why the checks that follow
        // poll with QTRY_COMPARE instead of reading at once.
        QApplication::setPalette(darkPalette(themeText));
        auto* report = form.findChild<ReportView*>(QStringLiteral("Text6"));
        QTRY_COMPARE(report->palette().color(QPalette::Text), themeText); // the theme arrives
        for (const Expected& control : design()) {
            auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(control.name));
            if (!box)
                continue;
            // The design fills must survive the theme change, whatever the theme's Base colour.
            QCOMPARE(box->palette().color(QPalette::Base), control.fill);
            QCOMPARE(box->palette().color(QPalette::Text), boxText);
        }
        // The report viewport is actually drawn in darkPalette's Base colour, not merely assigned
        // it.
        QCOMPARE(report->viewport()->grab().toImage().pixelColor(1, 1), QColor(0x20, 0x20, 0x20));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label3"))
                     ->palette()
                     .color(QPalette::WindowText),
                 themeText);

        // Back to a light theme, the boxes take the system's text colour again.
        QApplication::setPalette(systemPalette);
        QTRY_COMPARE(
            form.findChild<QLineEdit*>(QStringLiteral("Text3"))->palette().color(QPalette::Text),
            systemPalette.color(QPalette::Text));
    }

    // Qt's own texts, such as the boxes' standard context menu, are Japanese like the window's.
    void boxContextMenuIsJapanese() {
        // The menu texts below only appear in Japanese with Qt's translation installed, so a
        // failure to install stops the test here.
        QVERIFY(installQtJapaneseTranslation());
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The standard entries of a line edit's context menu with separators skipped, each keeping
        // its access-key marker.
        const QStringList japanese = {"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                      "貼り付け(&P)", "削除",         "すべてを選択"};
        QCOMPARE(contextMenuTexts(form.findChild<QLineEdit*>(QStringLiteral("Text3"))), japanese);
    }

    void resizingMovesNothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1200, 900);
        QTest::newRow("smaller") << QSize(300, 200);
    }

    void resizingMovesNothing() {
        QFETCH(QSize, size);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // findChildren is recursive, so nested widgets are checked too. Their order is the same
        // when the geometries are read again after the resize.
        const QList<QWidget*> controls = form.findChildren<QWidget*>();
        QList<QRect> before;
        for (const QWidget* control : controls)
            before.append(control->geometry());
        form.resize(size);
        // The short wait lets the resize and layout events be delivered. The size comparison also
        // shows that the shrink to 300 by 200 was not stopped by a minimum size.
        QTest::qWait(20);
        QCOMPARE(form.size(), size);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
