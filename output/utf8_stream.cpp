#include "output/utf8_stream.h"

#include "calc/utf.h"

namespace output {
namespace {

// Code units per piece: large enough that writing costs few calls, small enough to stay in cache.
constexpr std::size_t kPieceUnits = 64 * 1024;

} // namespace

Utf8Stream::Utf8Stream(std::ostream& out)
    : m_out(out),
      m_buffer(std::make_unique_for_overwrite<char[]>(kPieceUnits * calc::kUtf8BytesPerUnit)) {}

void Utf8Stream::write(std::u16string_view text) {
    while (!text.empty()) {
        std::size_t units = std::min(text.size(), kPieceUnits);
        // A surrogate pair stays in one piece.
        if (units < text.size() && calc::isHighSurrogate(text[units - 1]))
            --units;
        const char* end = calc::utf16ToUtf8(text.substr(0, units), m_buffer.get());
        m_out.write(m_buffer.get(), end - m_buffer.get());
        text.remove_prefix(units);
    }
}

} // namespace output
