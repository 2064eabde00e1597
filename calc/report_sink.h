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
    // Whether the text is wanted at all: a run need not make the lines of a report that is
    // dropped.
    virtual bool keepsText() const { return true; }
};

// A sink that keeps nothing, for runs whose trains are taken from a RunListener.
class DroppedReport final : public ReportSink {
public:
    void write(std::u16string_view) override {}
    bool keepsText() const override { return false; }
};

} // namespace calc
