#pragma once

#include <QPushButton>

// A push button whose access key clicks it at once, as a mouse click does. A plain QPushButton
// animates the click and emits clicked() only when a 100 ms timer fires; at a yield of a run that
// timer fires at some later yield, so passes would run between the key and its handler.
class AccessKeyButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};
