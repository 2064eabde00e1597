#include "cli/report_memory.h"

#include <cstdint>

#include <sys/mman.h>

namespace cli {
namespace {

// Code units: the longest report is about 10 Mi (its lines are at most 67 code units), the rest
// is for header lines carrying long box texts.
constexpr std::size_t kReportRoom = std::size_t{32} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

} // namespace

void prepareReportBox(std::u16string& box) {
    box.reserve(kReportRoom);
#ifdef MADV_HUGEPAGE
    // Only whole huge pages inside the room can be advised.
    const auto begin = reinterpret_cast<std::uintptr_t>(box.data());
    const std::uintptr_t end = begin + box.capacity() * sizeof(char16_t);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (first < last) // a refusal only costs speed
        static_cast<void>(madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
#endif
}

} // namespace cli
