/*
 * Drives a loaded Form1 with key presses and mouse clicks through QTest, and checks where the
 * focus goes and what each access key does. init builds and loads a fresh form before each test
 * and waits until it is the active window, because focus only lands in an active window. cleanup
 * destroys the form. focusOrder gives the expected Tab sequence, and child looks controls up by
 * object name.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_texts.h"
#include "app/form1.h"
#include "app/report_view.h"
#include "tests/support/app_test_support.h"

namespace {

// 45 names in all: the 26 Text1 boxes, the 9 Text2 boxes and the 3 Text5 boxes, then the single
// controls, ending with Text6.
QStringList focusOrder() {
    QStringList names;
    for (int i = 0; i < 26; ++i)
        names << QStringLiteral("Text1(%1)").arg(i);
    for (int i = 0; i < 9; ++i)
        names << QStringLiteral("Text2(%1)").arg(i);
    for (int i = 0; i < 3; ++i)
        names << QStringLiteral("Text5(%1)").arg(i);
    names << "Text3"
          << "Text4"
          << "Command1"
          << "Command2"
          << "Command3"
          << "Check1"
          << "Text6";
    return names;
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_form = std::make_unique<Form1>();
        m_form->Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void startUpPutsTheFocusInText3() {
        QVERIFY(m_form->isVisible());
        QCOMPARE(focusName(), QStringLiteral("Text3"));
        QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("27"));
    }

    void tabGoesRoundTheFocusOrder() {
        const QStringList order = focusOrder();
        child<QWidget>("Text6")->setFocus();
        // The test makes order.size() + 1 presses from Text6, the last name. The first press must
        // wrap to Text1(0), and the last completes the cycle back to it.
        for (qsizetype step = 0; step <= order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(), order[(step) % order.size()]);
        }
    }

    void shiftTabGoesRoundBackwards() {
        const QStringList order = focusOrder();
        child<QWidget>("Text1(0)")->setFocus();
        for (qsizetype step = 1; step <= order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Starting from Text1(0), the first Shift+Tab must wrap to the last name, Text6, at
            // index size - 1. The press at step == size lands on index 0 again.
            QCOMPARE(focusName(), order[(order.size() - step) % order.size()]);
        }
    }

    void accessKeys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<char>("key");
        // The rows put the focus in boxes, the check box, the report and a button, so each access
        // key must work wherever the focus is.
        QTest::newRow("Alt+C in Text3") << "Text3" << 'C';
        QTest::newRow("Alt+C in Text1(0)") << "Text1(0)" << 'C';
        QTest::newRow("Alt+C in Check1") << "Check1" << 'C';
        QTest::newRow("Alt+C in Text6") << "Text6" << 'C';
        QTest::newRow("Alt+P in Text2(8)") << "Text2(8)" << 'P';
        QTest::newRow("Alt+P in Text6") << "Text6" << 'P';
        QTest::newRow("Alt+Q in Text4") << "Text4" << 'Q';
        QTest::newRow("Alt+Q in Text6") << "Text6" << 'Q';
        QTest::newRow("Alt+Q in Command1") << "Command1" << 'Q';
    }

    void accessKeys() {
        QFETCH(QString, focus);
        QFETCH(char, key);
        auto* target = m_form->findChild<QWidget*>(focus);
        target->setFocus();
        QCOMPARE(focusName(), focus);
        // Each key runs its handler before the key press returns, as a mouse click does.
        auto* report = child<ReportView>("Text6");
        switch (key) {
        case 'C':
            QTest::keyClick(target, Qt::Key_C, Qt::AltModifier);
            // Alt+C runs the calculation. The report's closing line shows that the run finished
            // before keyClick returned.
            QVERIFY(report->report().endsWith(QStringLiteral("これで全部です\r\n")));
            break;
        case 'P': {
            // messageShownBy captures the box the print handler opens. Here it is the
            // no-default-printer message, and the form stays open.
            const ShownMessage shown =
                messageShownBy([&] { QTest::keyClick(target, Qt::Key_P, Qt::AltModifier); });
            QCOMPARE(shown.text, kNoDefaultPrinterMessage);
            QVERIFY(m_form->isVisible());
            break;
        }
        case 'Q':
            QTest::keyClick(target, Qt::Key_Q, Qt::AltModifier);
            // Alt+Q hides the form, and the report is still empty because no calculation ran.
            QVERIFY(m_form->isHidden());
            QVERIFY(report->report().isEmpty());
            break;
        }
    }

    void enterAndEscapePressNoButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("Text3") << "Text3";
        QTest::newRow("Text1(0)") << "Text1(0)";
        QTest::newRow("Check1") << "Check1";
        QTest::newRow("Text6") << "Text6";
    }

    void enterAndEscapePressNoButton() {
        QFETCH(QString, focus);
        auto* target = m_form->findChild<QWidget*>(focus);
        target->setFocus();
        // Return and Enter are distinct Qt keys, so both are sent along with Escape. None of them
        // may press a button or toggle Check1.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
        // Waits long enough that a delayed animated click would already have run its handler.
        QTest::qWait(300); // longer than a button's animated click
        QVERIFY(m_form->isVisible());
        QVERIFY(child<ReportView>("Text6")->report().isEmpty());
        QVERIFY(!child<QCheckBox>("Check1")->isChecked());
        // The keys must not move the focus either.
        QCOMPARE(focusName(), focus);
    }

    // Label7 is a separate label and not the check box's own text, so clicks on it must change
    // nothing in either state.
    void label7DoesNotToggleCheck1() {
        auto* check = child<QCheckBox>("Check1");
        QTest::mouseClick(child<QLabel>("Label7"), Qt::LeftButton);
        QVERIFY(!check->isChecked());
        // Clicks at the centre of the small check box so that the click lands on its indicator.
        QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        QVERIFY(check->isChecked());
        QTest::mouseClick(child<QLabel>("Label7"), Qt::LeftButton);
        QVERIFY(check->isChecked());
    }

private:
    // A missing control aborts the whole test process through qFatal rather than failing one
    // check. The caller then never receives a null pointer.
    template <typename Widget> Widget* child(const char* name) const {
        auto* widget = m_form->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
