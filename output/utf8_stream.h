#pragma once

#include <memory>
#include <ostream>
#include <string_view>

#include "calc/report_sink.h"

namespace output {

// Writes UTF-16 text to `out` as UTF-8, a lone surrogate as U+FFFD. It converts a piece at a time
// into a small buffer, so a long report is never held a second time in UTF-8; as a report sink it
// writes a report out while the run is still making it.
class Utf8Stream final : public calc::ReportSink {
public:
    explicit Utf8Stream(std::ostream& out);

    void write(std::u16string_view text) override;

private:
    std::ostream& m_out;
    std::unique_ptr<char[]> m_buffer;
};

} // namespace output
