#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace output {

// UTF-8 passed on to a stream a piece at a time, as the text report is: writers append to the
// piece in place, and a full piece goes out in one write, so that a long document is never held
// whole and one buffer serves it all. A failed write leaves `out` failed; the caller checks it.
class PieceStream {
public:
    explicit PieceStream(std::ostream& out);

    // The piece being written; text appended to it goes out in order.
    std::string& piece() { return m_piece; }
    // Writes the piece out once it has grown to a piece; called between items, so that a write
    // ends on an item's boundary.
    void passOnFull() {
        if (m_piece.size() >= kPieceBytes)
            passOn();
    }
    // Writes out what the piece holds.
    void passOn();

private:
    // Large enough that writing costs few calls, small enough to stay in the processor's cache.
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    std::ostream& m_out;
    std::string m_piece;
};

} // namespace output
