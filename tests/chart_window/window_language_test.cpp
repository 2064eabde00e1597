#include "chart_window/window_language.h"

#include <cstdlib>

#include <QApplication>
#include <QTest>

// The language of the chart window follows the locale the environment names.
class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void japaneseFromEnvironment_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("LANG ja_JP.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << true;
        QTest::newRow("LANG ja") << QByteArray() << QByteArray() << QByteArray("ja") << true;
        QTest::newRow("LANG ja@modifier")
            << QByteArray() << QByteArray() << QByteArray("ja@x") << true;
        QTest::newRow("LANG en_US.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << false;
        QTest::newRow("LANG C.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("jam is not ja")
            << QByteArray() << QByteArray() << QByteArray("jam_XX") << false;
        QTest::newRow("LC_MESSAGES over LANG")
            << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("ja_JP.UTF-8") << false;
        QTest::newRow("LC_ALL over both")
            << QByteArray("ja_JP.UTF-8") << QByteArray("C") << QByteArray("en_US") << true;
        QTest::newRow("empty LC_ALL skipped")
            << QByteArray("") << QByteArray("ja_JP.eucJP") << QByteArray("C") << true;
    }
    void japaneseFromEnvironment() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(bool, japanese);
        setLocale(lcAll, lcMessages, lang);
        QCOMPARE(::japaneseFromEnvironment(), japanese);
    }

    // Under an English locale the window's texts come from the embedded English translation.
    void englishTranslationIsEmbedded() {
        setLocale({}, {}, "en_US.UTF-8");
        QVERIFY(installChartWindowTranslation(*qApp));
        QCOMPARE(QCoreApplication::translate("ChartPrinter", "表の印刷"),
                 QStringLiteral("Print Chart"));
    }

    void cleanup() { setLocale({}, {}, {}); }

private:
    // A null value unsets the variable; an empty one sets it empty.
    static void setLocale(const QByteArray& lcAll, const QByteArray& lcMessages,
                          const QByteArray& lang) {
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
