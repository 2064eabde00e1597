#pragma once

#include <string_view>

namespace calc {

// Takes a report that is passed on as it grows instead of being held (see Form::reportSink).
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The report's text that follows what was written before, final. A surrogate pair is never
    // split between two calls.
    virtual void write(std::u16string_view text) = 0;
};

// A sink that keeps nothing, for runs whose trains are taken from a RunListener.
class DroppedReport final : public ReportSink {
public:
    void write(std::u16string_view) override {}
};

} // namespace calc
