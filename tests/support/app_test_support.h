#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>

#include "calc/form_state.h"

// The boxes as the headless calculation leaves them after a run on `state`.
calc::FormState headlessRun(calc::FormState state);

// A golden report of tests/data, exact bytes decoded from UTF-8.
QString goldenReport(const QString& fileName);

// What a message box showed.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Runs `action`, which is expected to open a modal message box before it returns; records the
// box and closes it with OK. Returns what it showed (an empty title and text when no box
// appeared).
ShownMessage messageShownBy(const std::function<void()>& action);
