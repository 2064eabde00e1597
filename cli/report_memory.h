#pragma once

#include <string>

namespace cli {

// Makes room in the empty report box `box` for the longest report a run writes (150,285 lines
// when every train fits), so that the run writes it without copying it as it grows, and asks
// the kernel to back that room with huge pages where it offers them: writing ten megabytes then
// costs a few page faults instead of one per 4 KiB. Room never written costs no memory.
void prepareReportBox(std::u16string& box);

} // namespace cli
