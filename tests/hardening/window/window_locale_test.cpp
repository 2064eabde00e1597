// The window writes the golden reports whatever locale the desktop runs in; CTest runs this
// under C, ja_JP.UTF-8, de_DE.UTF-8 and fr_FR.UTF-8.

#include <memory>

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "app/form1.h"
#include "app/report_view.h"

class WindowLocaleTest : public QObject {
    Q_OBJECT

private slots:
    // Checks that Qt took the locale CTest set in LC_ALL. It compares the first five characters,
    // so "de_DE.UTF-8" must give "de_DE"; with LC_ALL unset or C there is nothing to check.
    void localeIsTheOneAsked() {
        const QByteArray asked = qgetenv("LC_ALL");
        if (asked.isEmpty() || asked == "C")
            QSKIP("no locale asked beyond C");
        QCOMPARE(QLocale::system().name(), QString::fromLatin1(asked.left(5)));
    }

    // Each row names the pitch and tolerance typed in and the golden report file the run must
    // reproduce byte for byte.
    void goldenReports_data() {
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("golden");
        QTest::newRow("design values") << "27"
                                       << "0.01"
                                       << "default.txt";
        QTest::newRow("new-gear examples") << "31.7"
                                           << "0.0005"
                                           << "new_gear_examples.txt";
    }

    void goldenReports() {
        QFETCH(QString, pitch);
        QFETCH(QString, tolerance);
        QFETCH(QString, golden);
        // Form_Load comes first; only Text3 and Text4 are set after it, so every other box keeps
        // what loading left.
        Form1 form;
        form.Form_Load();
        form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(pitch);
        form.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(tolerance);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QFile file(QStringLiteral(CHANGEGEAR_TEST_DATA "/") + golden);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The report is read as soon as the click returns, so the whole run must finish inside the
        // click for this comparison to hold.
        QCOMPARE(form.findChild<ReportView*>(QStringLiteral("Text6"))->report(),
                 QString::fromUtf8(file.readAll()));
    }
};

QTEST_MAIN(WindowLocaleTest)
#include "window_locale_test.moc"
