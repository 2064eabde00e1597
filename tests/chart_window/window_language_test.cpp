#include "chart_window/window_language.h"

#include <QApplication>
#include <QTest>

using chart_window::installChartWindowTranslation;

// The chart window's texts and Qt's own follow the language main decided.
class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Japanese first: the English translation, once installed, stays for the process.
    void japaneseKeepsTheSourceTextsAndTranslatesQts() {
        QVERIFY(installChartWindowTranslation(output::Language::Japanese));
        QCOMPARE(QCoreApplication::translate("chart_window::ChartPrinter", "表の印刷"),
                 QStringLiteral("表の印刷"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("キャンセル"));
    }

    // In English the window's texts come from the embedded English translation.
    void englishGetsTheEnglishTranslation() {
        QVERIFY(installChartWindowTranslation(output::Language::English));
        QCOMPARE(QCoreApplication::translate("chart_window::ChartPrinter", "表の印刷"),
                 QStringLiteral("Print Chart"));
        QCOMPARE(QCoreApplication::translate("chart_window::ChartExport", "CSV 表 (*.csv)"),
                 QStringLiteral("CSV table (*.csv)"));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
