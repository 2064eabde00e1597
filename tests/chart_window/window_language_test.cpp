#include "chart_window/window_language.h"

#include <QApplication>
#include <QTest>

// The chart window's texts and Qt's own follow the locale's language.
class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Japanese first: the English translation, once installed, stays for the process.
    void japaneseKeepsTheSourceTextsAndTranslatesQts() {
        qputenv("LC_ALL", "ja_JP.UTF-8");
        QVERIFY(installChartWindowTranslation());
        QCOMPARE(QCoreApplication::translate("ChartPrinter", "表の印刷"),
                 QStringLiteral("表の印刷"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("キャンセル"));
    }

    // Under any other locale the window's texts come from the embedded English translation.
    void otherLocalesGetTheEnglishTranslation() {
        qputenv("LC_ALL", "de_DE.UTF-8");
        QVERIFY(installChartWindowTranslation());
        QCOMPARE(QCoreApplication::translate("ChartPrinter", "表の印刷"),
                 QStringLiteral("Print Chart"));
        QCOMPARE(QCoreApplication::translate("ChartExport", "CSV 表 (*.csv)"),
                 QStringLiteral("CSV table (*.csv)"));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
