#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace output {

// Appends to a string through a plain pointer: a writer asks for room for the most it may write,
// writes there with no check per character and says where it ended. Appending to the string a
// piece at a time costs a capacity check and a call per piece, which for the short pieces of a
// record is more than copying the characters. While the RoomWriter lives, `out` is written
// through it only; when it goes, `out` is cut back to what was written.
class RoomWriter {
public:
    explicit RoomWriter(std::string& out)
        : m_out(out), m_at(out.data() + out.size()), m_end(m_at) {}
    ~RoomWriter() { m_out.resize(written()); }
    RoomWriter(const RoomWriter&) = delete;
    RoomWriter& operator=(const RoomWriter&) = delete;

    // Where up to `count` characters may be written; wrote() then tells where they end.
    char* room(std::size_t count) {
        if (static_cast<std::size_t>(m_end - m_at) < count)
            grow(count);
        return m_at;
    }
    void wrote(char* end) { m_at = end; }

    void put(char c) {
        char* at = room(1);
        *at = c;
        m_at = at + 1;
    }
    void put(std::string_view text) {
        m_at = std::copy(text.begin(), text.end(), room(text.size()));
    }
    // A literal such as "null": its length known here, it is copied without a call.
    template <std::size_t kSize> [[gnu::always_inline]] void put(const char (&literal)[kSize]) {
        char* at = room(kSize - 1);
        std::memcpy(at, literal, kSize - 1);
        m_at = at + kSize - 1;
    }

private:
    // A record's worth: the string grows, filling what it adds, about once per record.
    static constexpr std::size_t kRoomStep = 512;

    std::size_t written() const { return static_cast<std::size_t>(m_at - m_out.data()); }

    void grow(std::size_t count) {
        const std::size_t length = written();
        m_out.resize(length + std::max(count, kRoomStep));
        m_at = m_out.data() + length;
        m_end = m_out.data() + m_out.size();
    }

    std::string& m_out;
    char* m_at;  // the end of what was written
    char* m_end; // the end of the room
};

// Writes true or false.
inline void writeFlag(RoomWriter& writer, bool flag) {
    if (flag)
        writer.put("true");
    else
        writer.put("false");
}

} // namespace output
