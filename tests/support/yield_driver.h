#pragma once

#include <functional>

#include <QObject>

// Calls `atYield` at each processing of pending events from now on (in a run: at each of its
// yields) while it returns true, and no longer once the driver is destroyed.
class YieldDriver : public QObject {
public:
    explicit YieldDriver(std::function<bool()> atYield);

private:
    void arm();

    std::function<bool()> m_atYield;
};
