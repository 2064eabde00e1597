/*
 * Helpers for application tests: run the calculation on a StateForm without a window, read golden
 * reports from the test data folder, and record the modal message box an action opens.
 * messageShownBy polls from a timer while the action is blocked in the box's modal loop.
 */
#include "tests/support/app_test_support.h"

#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include "calc/run.h"
#include "calc/state_form.h"

calc::FormState headlessRun(calc::FormState state) {
    calc::StateForm form(std::move(state));
    calc::Command1_Click(form);
    return form.state();
}

QString goldenReport(const QString& fileName) {
    QFile file(QStringLiteral(CHANGEGEAR_TEST_DATA "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(missing golden report %1)").arg(fileName);
    return QString::fromUtf8(file.readAll());
}

ShownMessage messageShownBy(const std::function<void()>& action) {
    ShownMessage shown;
    QTimer poll;
    poll.setInterval(10);
    // The timer fires inside the box's modal event loop, since action() does not return until the
    // box closes; until a box is active each tick returns early.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Clicking OK closes the box so action() can return. When no box appears, shown keeps its
        // empty defaults.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return shown;
}
