#include "output/piece_stream.h"

namespace output {
namespace {

// Room for the item that fills a piece, so that the piece rarely grows.
constexpr std::size_t kItemRoom = 4 * 1024;

} // namespace

PieceStream::PieceStream(std::ostream& out) : m_out(out) {
    m_piece.reserve(kPieceBytes + kItemRoom);
}

void PieceStream::passOn() {
    // Once a write has failed the rest is dropped: the document is cut short either way.
    if (m_out)
        m_out.write(m_piece.data(), static_cast<std::streamsize>(m_piece.size()));
    m_piece.clear();
}

} // namespace output
