// The window under stress during a long run: rapid clicks and access keys at every yield, and
// the application ended at a random yield. A run either completes with exactly the report of a
// run left alone, or stops where it was; no second run interleaves, nothing crashes.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/report_view.h"
#include "app/text_conversion.h"
#include "calc/texts.h"
#include "tests/support/app_test_support.h"
#include "tests/support/yield_driver.h"

namespace {

// Closes each message box that opens, as printing without a printer opens one to say so.
class MessageCloser : public QObject {
public:
    MessageCloser() {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->done(QMessageBox::Ok);
                ++closedMessages;
            }
        });
        m_poll.start(10);
    }

    int closedMessages = 0;

private:
    QTimer m_poll;
};

} // namespace

class WindowStressTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_form = std::make_unique<Form1>();
        m_form->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // The new-gear examples: 146 passes, five examples.
        box("Text3")->setText(QStringLiteral("31.7"));
        box("Text4")->setText(QStringLiteral("0.0005"));
    }

    void cleanup() { m_form.reset(); }

    void rapidClicksAndKeysAtEveryYield() {
        QSignalSpy calculateClicks(button("Command1"), &QPushButton::clicked);
        int yields = 0;
        int clicks = 0;
        int prints = 0;
        MessageCloser closer;
        YieldDriver driver([&] {
            ++yields;
            for (int i = 0; i < 3; ++i, ++clicks)
                QTest::mouseClick(button("Command1"), Qt::LeftButton);
            QTest::keyClick(m_form.get(), Qt::Key_C, Qt::AltModifier);
            if (yields % 10 == 0) {
                QTest::mouseClick(button("Command2"), Qt::LeftButton);
                ++prints;
            }
            if (yields % 25 == 0)
                QTest::keyClick(m_form.get(), Qt::Key_P, Qt::AltModifier);
            return yields < 146;
        });
        QTest::mouseClick(button("Command1"), Qt::LeftButton);

        QCOMPARE(yields, 146);
        QCOMPARE(report(), goldenReport(QStringLiteral("new_gear_examples.txt")));
        QCOMPARE(button("Command1")->text(), toQString(calc::kCalculateCaption));
        QCOMPARE(box("Text1(15)")->text(), QString());
        // Alt+C clicks nothing while "計算中です" has no access key.
        QCOMPARE(calculateClicks.count(), clicks + 1);
        // Every print click, by mouse or access key, printed or said why not.
        QVERIFY(closer.closedMessages >= prints);
    }

    // A megabyte pasted into the pitch box goes whole into the report's first line. (One pass
    // only: Qt repaints a box holding a megabyte in about a tenth of a second, at every yield.)
    void megabyteInThePitchBox() {
        const QString pasted = QStringLiteral("27") + QString(1 << 20, u'x');
        box("Text3")->setText(pasted);
        box("Text4")->setText(QStringLiteral("0.01"));
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        const QString golden = goldenReport(QStringLiteral("default.txt"));
        QCOMPARE(report(), golden.left(golden.indexOf(u':') + 1) + pasted +
                               golden.mid(golden.indexOf(QStringLiteral("  誤差:"))));
        QCOMPARE(box("Text3")->text(), pasted);
    }

    void endingAtARandomYield_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Alt+Q") << false;
        QTest::newRow("closing the window") << true;
    }

    void endingAtARandomYield() {
        QFETCH(bool, byClosing);
        const int stopAt = static_cast<int>(QRandomGenerator::global()->bounded(1, 147));
        qInfo("ending at yield %d", stopAt);
        int yields = 0;
        QString reportAtEnd;
        QString trialBoxAtEnd;
        YieldDriver driver([&] {
            if (++yields < stopAt)
                return true;
            reportAtEnd = report();
            trialBoxAtEnd = box("Text1(15)")->text();
            if (byClosing) {
                m_form->close();
            } else {
                QTest::keyClick(m_form.get(), Qt::Key_Q, Qt::AltModifier);
            }
            return false;
        });
        QTest::mouseClick(button("Command1"), Qt::LeftButton);

        QCOMPARE(yields, stopAt);
        QVERIFY(m_form->isHidden());
        QCOMPARE(report(), reportAtEnd);
        QCOMPARE(box("Text1(15)")->text(), trialBoxAtEnd);
        QCOMPARE(button("Command1")->text(), toQString(calc::kCalculatingCaption));
    }

private:
    QLineEdit* box(const char* name) const {
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const {
        return m_form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString report() const {
        return m_form->findChild<ReportView*>(QStringLiteral("Text6"))->report();
    }

    std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
