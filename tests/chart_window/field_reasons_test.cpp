
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "chart_window/chart_computer.h"
#include "chart_window/chart_main_window.h"
#include "chart_window/field_edit.h"
#include "chart_window/window_language.h"
#include "output/language.h"
#include "tests/chart_window/chosen_series.h"
#include "tests/support/locale_language.h"

using chart_window::ChartMainWindow;
using chart_window::FieldEdit;
using chart_window::installChartWindowTranslation;

namespace {

// A small lathe, so that its chart costs little.
constexpr char kLathe[] = "name=Ours\n"
                          "unit=mm\n"
                          "lead_screw=3mm\n"
                          "gears=20, 30, 40, 60\n"
                          "spindle_gears=20\n";

// Whether `text` speaks the window's language alone: in Japanese no English words outside the
// quoted values and examples, in English no Japanese.
bool inOneLanguage(const QString& text) {
    if (!test::localeIsJapanese())
        return !text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]")));
    QString unquoted = text;
    unquoted.remove(QRegularExpression(QStringLiteral("「[^」]*」")));
    return !unquoted.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
}

} // namespace

class FieldReasonsTest : public QObject {
    Q_OBJECT

private:
    FieldEdit* field(const QString& name) const { return m_window->findChild<FieldEdit*>(name); }

    // Pastes `text` over the field's text, as the user would: one edit.
    void type(const QString& name, const QString& text) {
        QLineEdit* edit = field(name)->lineEdit();
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        m_window->computer().waitForWorkers();
    }

    QTemporaryDir m_files;
    QString m_path;
    ChartMainWindow* m_window = nullptr;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
        m_path = m_files.filePath(QStringLiteral("ours.lathe"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kLathe);
        file.close();
        // One window for every case, each starting from the file as written.
        m_window = new ChartMainWindow(test::localeLanguage());
        // The pairs of new gears and all but one series are not what these tests look at.
        m_window->computer().setPairSearch(false);
        test::chooseSeries(*m_window, {QStringLiteral("metric-coarse")});
        m_window->show();
    }

    void init() {
        // The threads' fields as the window starts, and the lathe as the file gives it.
        for (const char* name : {"ownPitches", "over"})
            type(QString::fromLatin1(name), QString());
        type(QStringLiteral("tolerance"), QStringLiteral("0.05%"));
        QVERIFY(m_window->openFile(m_path));
        m_window->computer().waitForWorkers();
    }

    void cleanupTestCase() {
        m_window->computer().waitForWorkers();
        m_window->newLathe();
        delete m_window;
    }

    // A bad value of each kind of field, and what a lathe lacks: the reason under the field
    // names it by its label, shows the value at fault and any hint it gives, says what the field
    // takes, in the window's language alone, and never a line of the file.
    void eachKindOfFieldGivesItsReasonInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("first"); // "field=value" typed before, or none
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("japaneseLabel");
        QTest::addColumn<QString>("englishLabel");
        QTest::addColumn<QStringList>("quoted"); // the value at fault and the hint, if any
        const auto row = [](const char* name, const char* first, const char* field,
                            const QString& typed, const QString& japaneseLabel,
                            const char* englishLabel, const QStringList& quoted) {
            QTest::newRow(name) << QString::fromLatin1(first) << QString::fromLatin1(field) << typed
                                << japaneseLabel << QString::fromLatin1(englishLabel) << quoted;
        };
        const QString gears = QStringLiteral("手持ちの換え歯車");
        row("tooth counts", "", "gears", QStringLiteral("20, 2x, 40"), gears, "Gears on hand",
            {QStringLiteral("2x")});
        row("tooth count swapped with the count", "", "gears", QStringLiteral("20, 2x20"), gears,
            "Gears on hand", {QStringLiteral("2x20"), QStringLiteral("20x2")});
        row("no gears", "", "gears", QString(), gears, "Gears on hand", {});
        row("too many", "", "spindleGears", QStringLiteral("20, 30, 40, 60"),
            QStringLiteral("スピンドル側の歯車"), "Spindle-side gears", {});
        row("a pair beside the lead screw, which gives one", "", "existingPair",
            QStringLiteral("40, 80"), QStringLiteral("既存の歯車対"), "Existing pair", {});
        row("pitch", "", "leadScrew", QStringLiteral("3q"), QStringLiteral("親ねじ"), "Lead screw",
            {QStringLiteral("3q")});
        row("length", "", "backlash", QStringLiteral("-1"), QStringLiteral("バックラッシ"),
            "Backlash", {QStringLiteral("-1")});
        row("length in the other unit", "module=1", "studDistance", QStringLiteral("84in"),
            QStringLiteral("スタッドと親ねじの距離"), "Stud to lead screw",
            {QStringLiteral("84 in"), QStringLiteral("84 mm")});
        row("geometry without a tooth size", "", "studDistance", QStringLiteral("90"),
            QStringLiteral("スタッドと親ねじの距離"), "Stud to lead screw", {});
        row("own pitches", "", "ownPitches", QStringLiteral("1.5, 2q"),
            QStringLiteral("自分のピッチ"), "Your pitches", {QStringLiteral("2q")});
        row("tolerance", "", "tolerance", QStringLiteral("0.05%q"), QStringLiteral("許容差"),
            "Tolerance", {QStringLiteral("0.05%q")});
        row("engagement length", "", "over", QStringLiteral("0"), QStringLiteral("かみ合い長さ"),
            "Engagement length", {QStringLiteral("0")});
    }
    void eachKindOfFieldGivesItsReasonInTheWindowsLanguage() {
        QFETCH(QString, first);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, japaneseLabel);
        QFETCH(QString, englishLabel);
        QFETCH(QStringList, quoted);
        if (!first.isEmpty())
            type(first.section(QLatin1Char('='), 0, 0), first.section(QLatin1Char('='), 1));
        type(field, typed);
        const QString reason = this->field(field)->error();
        QVERIFY2(reason.startsWith((test::localeIsJapanese() ? japaneseLabel : englishLabel) +
                                   QStringLiteral(": ")),
                 qPrintable(reason));
        for (const QString& value : quoted)
            QVERIFY2(reason.contains((test::localeIsJapanese() ? QStringLiteral("「%1」")
                                                               : QStringLiteral("“%1”"))
                                         .arg(value)),
                     qPrintable(reason));
        QVERIFY2(inOneLanguage(reason), qPrintable(reason));
        QVERIFY2(!reason.contains(QStringLiteral("line")) && !reason.contains(QStringLiteral("行")),
                 qPrintable(reason));
        QCOMPARE(this->field(field)->lineEdit()->toolTip(), reason);
    }

    // The status bar says the lathe's fault as the field does, and saving is refused with it.
    void theStatusBarAndTheSaveDialogSayItToo() {
        type(QStringLiteral("gears"), QStringLiteral("20, 2x"));
        const QString reason = field(QStringLiteral("gears"))->error();
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("statusMessage"))->text(),
                 reason +
                     (test::localeIsJapanese()
                          ? QStringLiteral("(表は最後に読めた旋盤のまま)")
                          : QStringLiteral(" (the chart stays that of the last lathe that read)")));
        QString said;
        QTimer::singleShot(0, [&said] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(!m_window->saveTo(m_path));
        QCOMPARE(said, (test::localeIsJapanese() ? QStringLiteral("保存しません: ")
                                                 : QStringLiteral("Not saved: ")) +
                           reason);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    installChartWindowTranslation(test::localeLanguage());
    FieldReasonsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "field_reasons_test.moc"
