/*
 * Tests that starting the window with a lathe file fills its boxes and focus as the file says, or
 * shows a message and keeps the design values. Each case writes the file into a temporary folder.
 * start() then builds a fresh Form1 and runs openLatheFile, catching any message box it shows.
 * Only after that does it call Form_Load and wait for the window to become active. The checks
 * compare box texts, the focused widget, the message shown and the children's layout against a
 * form built without a file.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_texts.h"
#include "app/form1.h"
#include "app/lathe_start.h"
#include "calc/box_id.h"
#include "calc/form_state.h"
#include "form/form_reader.h"
#include "tests/support/app_test_support.h"

namespace {

// Gives "(none)" rather than dereferencing null, so a failed comparison prints a readable value
// when nothing has focus.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Every child's name and place, to tell that a lathe file moved nothing.
QStringList layoutOf(const QWidget& form) {
    QStringList layout;
    // Only direct children are listed, in findChildren order, so two lists are equal only if the
    // same widgets sit in the same places in the same order.
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        layout << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(child->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    return layout;
}

} // namespace

// The window started as `changegear FILE`: openLatheFile, then Form_Load.
class LatheStartTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this after each test function and each data row, so every start() builds its
    // window anew.
    void cleanup() { m_form.reset(); }

    void startsWithTheLathesBoxes() {
        const QString path = writeFile("Text3=1.5875\n"
                                       "Text1(2)=127\n"
                                       "Text2(0)=1.5\n"
                                       "Check1=1\n"
                                       "name=Test lathe\n"
                                       "module=1\n"
                                       "stud_distance=112\n");
        // An empty text means openLatheFile showed no message box.
        const ShownMessage shown = start(path);
        QCOMPARE(shown.text, QString());
        QCOMPARE(box("Text3"), QStringLiteral("1.5875"));
        QCOMPARE(box("Text1(2)"), QStringLiteral("127"));
        QVERIFY(m_form->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
        // The change gears are the file's alone; the tolerance it leaves empty; groups it does
        // not fill keep their design values.
        QCOMPARE(box("Text1(3)"), QString());
        QCOMPARE(box("Text4"), QString());
        // Text1(0) is in a group the file leaves unfilled, so it keeps its design value.
        QCOMPARE(box("Text1(0)"), QStringLiteral("38"));
        QCOMPARE(focusName(), QStringLiteral("Text3"));
        // A Form1 built just now, with no file, gives the reference layout.
        QCOMPARE(layoutOf(*m_form), layoutOf(Form1()));
    }

    void groupsTheFileFillsHoldNoDesignValue_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("changes"); // NAME=TEXT against the design values
        // Builds "Text1(i)=" for first to last inclusive; emptied(14, 25) gives twelve entries
        // that clear Text1(14) to Text1(25).
        const auto emptied = [](int first, int last) {
            QStringList boxes;
            for (int i = first; i <= last; ++i)
                boxes << QStringLiteral("Text1(%1)=").arg(i);
            return boxes;
        };
        const QStringList oneSetting = {"Text2(0)=0.125",
                                        "Text2(1)=", "Text2(2)=", "Text2(3)=", "Text2(4)="};
        QStringList twelve = oneSetting;
        QByteArray twelveLines = "unit=in\nText2(0)=0.125\n";
        for (int i = 0; i < 12; ++i) {
            // With i from 0 to 11 this writes Text1(2)=20 up to Text1(13)=64, so the rest of the
            // group, 14 to 25, is expected empty.
            const QString line = QStringLiteral("Text1(%1)=%2").arg(i + 2).arg(20 + 4 * i);
            twelve << line;
            twelveLines += line.toLatin1() + '\n';
        }
        QTest::newRow("twelve change gears in boxes")
            << twelveLines << twelve + emptied(14, 25) + QStringList{"Text3=", "Text4="};
        QTest::newRow("one spindle gear and one setting in boxes")
            << QByteArray("unit=in\nText5(0)=20\nText2(0)=0.125\nText3=0.0625\nText1(2)=20\n")
            << QStringList{"Text5(0)=20", "Text5(1)=", "Text3=0.0625", "Text4=", "Text1(2)=20"} +
                   oneSetting + emptied(3, 14);
        QTest::newRow("lead screw, gears and spindle gears by keys")
            << QByteArray("name=x\nlead_screw=8tpi\nunit=in\ngears=20,24x2\nspindle_gears=20\n")
            << QStringList{"Text1(0)=1",     "Text1(1)=1",  "Text1(2)=20", "Text1(3)=24",
                           "Text2(0)=0.125", "Text2(1)=",   "Text2(2)=",   "Text2(3)=",
                           "Text2(4)=",      "Text5(0)=20", "Text5(1)=",   "Text3=",
                           "Text4="} +
                   emptied(4, 14);
        // A file of plain NAME=TEXT lines changes only the boxes it names, so the expected changes
        // are exactly its lines.
        QTest::newRow("form file: design values under what it names")
            << QByteArray("Text1(2)=20\nText2(0)=1\n") << QStringList{"Text1(2)=20", "Text2(0)=1"};
    }

    // Every box shows what the file gives, the design value where the file fills nothing of its
    // group, and nothing else.
    void groupsTheFileFillsHoldNoDesignValue() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, changes);
        const ShownMessage shown = start(writeFile(content));
        QCOMPARE(shown.text, QString());
        // The expected state starts from the design values and takes each change in turn; a change
        // that fails to parse fails the test.
        calc::FormState expected;
        for (const QString& change : changes)
            QVERIFY(form::applyAssignment(expected, change.toStdString()).has_value());
        // Every input box is compared by its control name, so a box left with a stray design value
        // is caught too.
        calc::forEachInputBox([&](calc::BoxId id) {
            const std::string name = calc::controlName(id);
            QCOMPARE(box(name.c_str()), QString::fromStdU16String(expected.text(id)));
        });
        QCOMPARE(focusName(), QStringLiteral("Text3"));
    }

    void badFileShowsTheLineThenTheDesignValues_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown key on line 3")
            << QByteArray("Text3=1.5\n# c\nmodul=1\n")
            << kLatheBadLineMessage.arg(QStringLiteral("start.lathe"))
                   .arg(3)
                   .arg(QStringLiteral("unknown key \"modul\""));
        QTest::newRow("repeated key on line 2")
            << QByteArray("unit=mm\nunit=in\n")
            << kLatheBadLineMessage.arg(QStringLiteral("start.lathe"))
                   .arg(2)
                   .arg(QStringLiteral("repeated key \"unit\", first on line 1"));
        // Empty content marks this row: no file is written, and the path names a file that does
        // not exist.
        QTest::newRow("missing file")
            << QByteArray()
            << kLatheUnreadableMessage.arg(QStringLiteral("missing.lathe"),
                                           QStringLiteral("No such file or directory"));
    }

    void badFileShowsTheLineThenTheDesignValues() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QString path = content.isEmpty() ? m_dir.filePath(QStringLiteral("missing.lathe"))
                                               : writeFile(content);
        const ShownMessage shown = start(path);
        // The message box carries the application title whichever way the file failed.
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.text, text);
        // After a failed file, Text3 shows its design value and the window is still shown.
        QCOMPARE(box("Text3"), QStringLiteral("27"));
        QVERIFY(m_form->isVisible());
        QCOMPARE(focusName(), QStringLiteral("Text3"));
    }

    // A path that is no file to read names what it is, as the runner does.
    void folderIsNoFile() {
        const QString folder = m_dir.filePath(QStringLiteral("folder.lathe"));
        // A directory named like a lathe file, so the path exists but cannot be read as one.
        QVERIFY(QDir().mkdir(folder));
        const ShownMessage shown = start(folder);
        QCOMPARE(shown.text,
                 kLatheUnreadableMessage.arg(QStringLiteral("folder.lathe"),
                                             QStringLiteral("it is a folder, not a file")));
        QCOMPARE(box("Text3"), QStringLiteral("27"));
    }

private:
    QString writeFile(const QByteArray& content) {
        // Every call writes the same name, start.lathe, overwriting the last row's file; the file
        // names in the expected messages depend on this.
        QFile file(m_dir.filePath(QStringLiteral("start.lathe")));
        // A failed open or a short write stops the whole run rather than testing a partial file.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the lathe file");
        return file.fileName();
    }

    // Starts the window with the file at `path`; returns the message box it showed, if any.
    ShownMessage start(const QString& path) {
        // Replacing m_form destroys any earlier window before the new one is built.
        m_form = std::make_unique<Form1>();
        // The file is opened before Form_Load, and inside messageShownBy so the message it shows
        // is caught and returned rather than left waiting.
        const ShownMessage shown = messageShownBy([&] { openLatheFile(*m_form, path); });
        m_form->Form_Load();
        // A window that never becomes active only warns; the focus checks that follow then report
        // the failure.
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the window did not become active");
        return shown;
    }

    QString box(const char* name) const {
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    // The temporary folder lives as long as the test object, so every case writes into the same
    // folder.
    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(LatheStartTest)
#include "lathe_start_test.moc"
