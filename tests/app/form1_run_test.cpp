/*
 * Runs the calculation in a live Form1 and compares what the window shows with a headless calc run
 * on the same inputs. setBox types into a box and mirrors the text into m_state, a
 * calc::FormState, from which headlessRun builds the expected report and boxes. YieldDriver calls
 * its callback at each yield of the running calculation for as long as the callback returns true.
 * The run itself continues after the callback stops, since a test that stops at yield 4 still
 * expects the full headless report. Each test starts from a freshly loaded, active form and a
 * default m_state.
 */
#include <memory>
#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_texts.h"
#include "app/form1.h"
#include "app/report_view.h"
#include "app/text_conversion.h"
#include "app/window_printer.h"
#include "calc/box_id.h"
#include "calc/run.h"
#include "calc/state_form.h"
#include "calc/texts.h"
#include "tests/support/app_test_support.h"
#include "tests/support/yield_driver.h"

namespace {

// Converted once from calc's texts to compare Command1's caption during a run and after it.
const QString kCalculating = toQString(calc::kCalculatingCaption);
const QString kCalculate = toQString(calc::kCalculateCaption);

} // namespace

class Form1RunTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_form = std::make_unique<Form1>();
        m_form->Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        // setBox records only the boxes a test changes, so the headless run must start from a
        // default state each time.
        m_state = {};
    }

    void cleanup() { m_form.reset(); }

    void designValuesGiveTheGoldenReport() {
        clickCalculate();
        QCOMPARE(report(), goldenReport(QStringLiteral("default.txt")));
        QCOMPARE(command1()->text(), kCalculate);
    }

    void runMatchesTheHeadlessRun_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("design values, fixed gear") << QStringList() << true;
        QTest::newRow("tolerance 0") << QStringList{"Text4=0"} << false;
        QTest::newRow("new-gear examples") << QStringList{"Text3=31.7", "Text4=0.0005"} << false;
        QTest::newRow("no pitch setting") << QStringList{"Text2(0)="} << false;
        QTest::newRow("no change gears") << QStringList{"Text1(2)="} << false;
        QTest::newRow("trial gear over typed text")
            << QStringList{"Text1(15)=x", "Text3=31.7", "Text4=0.0005"} << false;
    }

    // Report, boxes and caption after a run in the window are what the headless run gives.
    void runMatchesTheHeadlessRun() {
        QFETCH(QStringList, edits);
        QFETCH(bool, fixed);
        for (const QString& edit : edits)
            setBox(edit.section(u'=', 0, 0), edit.section(u'=', 1));
        m_state.check1 = fixed;
        // The check box is clicked in the window, and m_state.check1 records the same choice for
        // the headless run.
        if (fixed)
            QTest::mouseClick(m_form->findChild<QWidget*>(QStringLiteral("Check1")),
                              Qt::LeftButton);
        QVERIFY(m_form->isChecked() == fixed);

        const calc::FormState expected = headlessRun(m_state);
        clickCalculate();
        QCOMPARE(report(), toQString(expected.text6));
        // Every input box is compared, because the run writes into boxes as well as the report.
        calc::forEachInputBox([&](calc::BoxId box) {
            QCOMPARE(toQString(m_form->text(box)), toQString(expected.text(box)));
        });
        QCOMPARE(command1()->text(), kCalculate);
    }

    // At each yield the window shows the trial gear in its box and the progress line as the
    // report's last line, the report from its first line.
    void yieldsShowTheTrialGearAndProgress() {
        setBox(QStringLiteral("Text2(0)"), {}); // nothing fits: every trial pass runs
        auto* box = m_form->findChild<QLineEdit*>(QStringLiteral("Text1(15)"));
        auto* text6 = m_form->findChild<ReportView*>(QStringLiteral("Text6"));
        int yield = 0;
        YieldDriver driver([&] {
            ++yield;
            if (yield == 1) { // before the first pass: the header only
                // QCOMPARE returns from the function it is written in, so it is wrapped in an
                // immediately called void lambda to keep that return out of this bool callback. A
                // failure is picked up afterwards through currentTestFailed. Two line ends mean
                // the report holds only the header.
                [&] { QCOMPARE(report().count(QStringLiteral("\r\n")), 2); }();
                return true;
            }
            // Yield 2 is the first pass, with 12 teeth. The last expected yield, 190, therefore
            // tries 200 teeth.
            const int trialTeeth = yield + 10;
            const QStringList lines = report().split(QStringLiteral("\r\n"));
            // The report ends with "\r\n", so the last split element is empty and the progress
            // line is second from the end.
            const QString progress = lines[lines.size() - 2];
            [&] {
                QCOMPARE(box->text(), QStringLiteral(" %1").arg(trialTeeth));
                // The progress text is padded with spaces from its first 歯 to the end of the line.
                // leftJustified pads to that same width, so the trailing spaces must match
                // exactly.
                QVERIFY2(progress.endsWith(
                             QStringLiteral("歯数: %1")
                                 .arg(trialTeeth)
                                 .leftJustified(progress.size() - progress.indexOf(u'歯'))),
                         qPrintable(progress));
                QCOMPARE(command1()->text(), kCalculating);
                // The report stays scrolled to its first line while it grows.
                QCOMPARE(text6->firstVisibleLine(), 0);
            }();
            // Returning false after the first failure ends the callbacks rather than logging
            // failures for every remaining pass.
            return !QTest::currentTestFailed();
        });
        clickCalculate();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(yield, 190);
        // After the run the trial-gear box is blank again.
        QCOMPARE(box->text(), QString());
    }

    void emptySpindleGearShowsTheMessage() {
        setBox(QStringLiteral("Text1(0)"), {});
        const ShownMessage shown = messageShownBy([&] { clickCalculate(); });
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.text, QStringLiteral("主軸側歯車の歯数が不明です 計算できません"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Even when the run stops at the message, the report matches the headless run.
        QCOMPARE(report(), toQString(headlessRun(m_state).text6));
        QCOMPARE(command1()->text(), kCalculate);
    }

    void endingAtAYieldWritesNothingMore_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Command3") << "click";
        QTest::newRow("Alt+Q") << "access key";
        QTest::newRow("closing the window") << "close";
    }

    void endingAtAYieldWritesNothingMore() {
        QFETCH(QString, how);
        setBox(QStringLiteral("Text2(0)"), {});
        auto* box = m_form->findChild<QLineEdit*>(QStringLiteral("Text1(15)"));
        QString reportAtEnd;
        QString boxAtEnd;
        int yield = 0;
        YieldDriver driver([&] {
            // The ending action comes at yield 5, the pass with 15 trial teeth (yield + 10), which
            // is why the saved report must contain "歯数: 15".
            if (++yield < 5)
                return true;
            reportAtEnd = report();
            boxAtEnd = box->text();
            if (how == "close")
                m_form->close();
            else if (how == "access key")
                QTest::keyClick(m_form.get(), Qt::Key_Q, Qt::AltModifier);
            else
                QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("Command3")),
                                  Qt::LeftButton);
            // No further callback is wanted, and the test checks that none came.
            return false;
        });
        clickCalculate();
        QCOMPARE(yield, 5);
        QVERIFY(m_form->isHidden());
        QCOMPARE(report(), reportAtEnd);
        QVERIFY(reportAtEnd.contains(QStringLiteral("歯数: 15")));
        QCOMPARE(box->text(), boxAtEnd);
        // Nothing touched the window after it ended, not even the caption, which stays as it was
        // during the run.
        QCOMPARE(command1()->text(), kCalculating);
    }

    // The application's only window closes without a question, and its closing ends the
    // application's event loop.
    void closingWhileIdleEndsTheApplication() {
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(m_form->testAttribute(Qt::WA_QuitOnClose));
        // close returns true, meaning the close was accepted without a question, and no modal
        // dialog is left open.
        QVERIFY(m_form->close());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void secondClickDuringARunIsIgnored_data() {
        QTest::addColumn<bool>("byAccessKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+C") << true;
    }

    void secondClickDuringARunIsIgnored() {
        QFETCH(bool, byAccessKey);
        setBox(QStringLiteral("Text2(0)"), {});
        // Counts the clicked signals. The test expects the starting click plus one more for a
        // mouse click during the run, and no extra signal for Alt+C during the run.
        QSignalSpy clicks(command1(), &QPushButton::clicked);
        int yield = 0;
        YieldDriver driver([&] {
            ++yield;
            if (yield == 3) {
                if (byAccessKey)
                    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::AltModifier);
                else
                    QTest::mouseClick(command1(), Qt::LeftButton);
            }
            // Checked one yield after the second press, so a nested run started by that press
            // would already have finished.
            if (yield == 4) {
                // A nested run would have ended by now, restoring the caption and closing
                // the report.
                [&] {
                    QCOMPARE(command1()->text(), kCalculating);
                    QVERIFY(!report().contains(QStringLiteral("試みましたが")));
                }();
                // Stops the callbacks. The run continues, and its final report must still match a
                // single headless run.
                return false;
            }
            return true;
        });
        clickCalculate();
        QCOMPARE(yield, 4);
        QCOMPARE(clicks.count(), byAccessKey ? 1 : 2);
        QCOMPARE(report(), toQString(headlessRun(m_state).text6));
    }

    // A box typed into at a yield counts from the next pass, as in the headless run with the
    // same edit at the same yield; the run reads a box again only when the box says it changed.
    void editAtAYieldCountsFromTheNextPass() {
        setBox(QStringLiteral("Text3"), QStringLiteral("31.7"));
        setBox(QStringLiteral("Text4"), QStringLiteral("0.0005"));
        const calc::FormState before = m_state;
        int yield = 0;
        YieldDriver driver([&] {
            // The edit is made at yield 3. The headless StateForm below makes the same change to
            // text3 when its yieldCount reaches 3.
            if (++yield == 3)
                m_form->findChild<QLineEdit*>(QStringLiteral("Text3"))
                    ->setText(QStringLiteral("27"));
            return true;
        });
        clickCalculate();
        calc::StateForm headless(before, [](calc::StateForm& at) {
            if (at.yieldCount() == 3)
                at.state().text3 = u"27";
            return true;
        });
        // Runs the headless handler directly on the StateForm, so its yield callback sees the same
        // yield numbering as the window's run.
        calc::Command1_Click(headless);
        QCOMPARE(report(), toQString(headless.state().text6));
        // The edit really altered the result, so equality with the headless report is not simply
        // the unedited report.
        QVERIFY(report() != toQString(headlessRun(before).text6));
    }

    void printingAtAYieldPrintsThatYieldsState_data() {
        QTest::addColumn<bool>("byAccessKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+P") << true;
    }

    // The print handler runs within the yield at which the button was pressed: the window it
    // grabs shows the report and trial gear of that yield, and no pass has run since.
    void printingAtAYieldPrintsThatYieldsState() {
        QFETCH(bool, byAccessKey);
        setBox(QStringLiteral("Text2(0)"), {});
        auto* box = m_form->findChild<QLineEdit*>(QStringLiteral("Text1(15)"));
        int yield = 0;
        QString reportAtYield;
        QString boxAtYield;
        ShownMessage shown;
        QString reportWhenPrinted;
        QString boxWhenPrinted;
        YieldDriver driver([&] {
            if (++yield < 5)
                return true;
            // The state at yield 5, the pass with 15 trial teeth, which the print must reproduce.
            reportAtYield = report();
            boxAtYield = box->text();
            shown = messageShownBy([&] {
                // The print handler's message box is open while the handler runs.
                QTimer::singleShot(0, [&] {
                    reportWhenPrinted = report();
                    boxWhenPrinted = box->text();
                });
                if (byAccessKey)
                    QTest::keyClick(m_form.get(), Qt::Key_P, Qt::AltModifier);
                else
                    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("Command2")),
                                      Qt::LeftButton);
            });
            // No further callbacks. The run still goes to the end, as the final comparison with
            // the full headless report shows.
            return false;
        });
        clickCalculate();
        QCOMPARE(shown.text, kNoDefaultPrinterMessage);
        QVERIFY(reportAtYield.contains(QStringLiteral("歯数: 15")));
        QCOMPARE(reportWhenPrinted, reportAtYield);
        QCOMPARE(boxWhenPrinted, boxAtYield);
        QCOMPARE(report(), toQString(headlessRun(m_state).text6));
    }

    void printingWithoutDefaultPrinterSaysSo() {
        const ShownMessage shown = messageShownBy([&] {
            QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("Command2")),
                              Qt::LeftButton);
        });
        QCOMPARE(shown.title, kApplicationTitle);
        QCOMPARE(shown.text, kNoDefaultPrinterMessage);
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QVERIFY(m_form->isVisible());
    }

    void printImageDrawsOnePortraitPage() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
        // The page is set to landscape first, so the portrait check shows that printImage changed
        // the orientation itself.
        printer.setPageOrientation(QPageLayout::Landscape);
        QVERIFY(printImage(m_form->grab().toImage(), printer));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The file begins with the PDF header, so printImage wrote a document.
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

private:
    QPushButton* command1() const {
        return m_form->findChild<QPushButton*>(QStringLiteral("Command1"));
    }

    QString report() const {
        return m_form->findChild<ReportView*>(QStringLiteral("Text6"))->report();
    }

    // Types `text` into the box named `name`, and notes it for the headless run.
    void setBox(const QString& name, const QString& text) {
        // A name that does not parse to an input box fails the test here, before any box is
        // touched.
        const std::optional<calc::BoxId> box = calc::parseControlName(name.toStdString());
        QVERIFY(box);
        m_form->findChild<QLineEdit*>(name)->setText(text);
        // The headless state stores box text as UTF-16, so the QString is viewed as UTF-16 for the
        // copy.
        m_state.text(*box) = toU16StringView(text);
    }

    // The handler runs before mouseClick returns, so any yield callbacks run inside this call.
    void clickCalculate() { QTest::mouseClick(command1(), Qt::LeftButton); }

    std::unique_ptr<Form1> m_form;
    calc::FormState m_state;
};

QTEST_MAIN(Form1RunTest)
#include "form1_run_test.moc"
