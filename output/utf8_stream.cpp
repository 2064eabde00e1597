#include "output/utf8_stream.h"

#include <memory>

#include "calc/utf.h"

namespace output {
namespace {

// Code units per piece: large enough that writing costs few calls, small enough to stay in cache.
constexpr std::size_t kPieceUnits = 64 * 1024;

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

} // namespace

void writeUtf8(std::ostream& out, std::u16string_view text) {
    const auto buffer =
        std::make_unique_for_overwrite<char[]>(kPieceUnits * calc::kUtf8BytesPerUnit);
    while (!text.empty()) {
        std::size_t units = std::min(text.size(), kPieceUnits);
        // A surrogate pair stays in one piece.
        if (units < text.size() && isHighSurrogate(text[units - 1]))
            --units;
        const char* end = calc::utf16ToUtf8(text.substr(0, units), buffer.get());
        out.write(buffer.get(), end - buffer.get());
        text.remove_prefix(units);
    }
}

} // namespace output
