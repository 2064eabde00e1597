#include "tests/support/yield_driver.h"

#include <utility>

#include <QTimer>

YieldDriver::YieldDriver(std::function<bool()> atYield) : m_atYield(std::move(atYield)) {
    arm();
}

void YieldDriver::arm() {
    // A zero timer is a posted call, so it fires once per yield of a run. It is armed again only
    // after `atYield`, so that event loops opened inside `atYield` do not call it again.
    QTimer::singleShot(0, this, [this] {
        if (m_atYield())
            arm();
    });
}
