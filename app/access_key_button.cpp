#include "app/access_key_button.h"

#include <QShortcutEvent>

bool AccessKeyButton::event(QEvent* event) {
    // An ambiguous key (two buttons with one letter) keeps Qt's handling: it moves the focus.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return QPushButton::event(event);
    setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
}
