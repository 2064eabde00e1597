#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace output {

// An open file descriptor, closed when it goes out of scope; -1 holds none.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Writes all of `contents` at the descriptor's offset; false with errno set when it cannot.
bool writeAll(int descriptor, std::string_view contents);

// Reads from the descriptor's offset to the end into `contents`; false with errno set when it
// cannot.
bool readAll(int descriptor, std::string& contents);

} // namespace output
