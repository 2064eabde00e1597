#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// A value or the reason there is none, shaped like C++23's std::expected (the same member names),
// which the fuzz build's clang 14 cannot compile with libstdc++ 12. Every library reports a
// rejected input this way: `return result::Unexpected(reason);` or the value itself.
namespace result {

template <class E> class Unexpected {
public:
    explicit Unexpected(E error) : m_error(std::move(error)) {}

    const E& error() const& { return m_error; }
    E& error() & { return m_error; }
    E&& error() && { return std::move(m_error); }

private:
    E m_error;
};

template <class E> Unexpected(E) -> Unexpected<E>;
Unexpected(const char*)->Unexpected<std::string>;

namespace detail {
template <class U> inline constexpr bool kIsUnexpected = false;
template <class E> inline constexpr bool kIsUnexpected<Unexpected<E>> = true;
} // namespace detail

template <class T, class E = std::string> class [[nodiscard]] Expected {
public:
    using value_type = T;
    using error_type = E;

    Expected() requires std::is_default_constructible_v<T> : m_state(std::in_place_index<0>) {}
    template <class U = T>
    requires(std::is_constructible_v<T, U> && !detail::kIsUnexpected<std::remove_cvref_t<U>> &&
             !std::is_same_v<std::remove_cvref_t<U>, Expected>) Expected(U&& value)
        : m_state(std::in_place_index<0>, std::forward<U>(value)) {}
    template <class G>
    Expected(const Unexpected<G>& failure) : m_state(std::in_place_index<1>, failure.error()) {}
    template <class G>
    Expected(Unexpected<G>&& failure)
        : m_state(std::in_place_index<1>, std::move(failure).error()) {}

    bool has_value() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    // The value; the caller has checked that there is one.
    T& value() & { return checked(*this); }
    const T& value() const& { return checked(*this); }
    T&& value() && { return std::move(checked(*this)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    template <class U> T value_or(U&& fallback) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    // The reason; the caller has checked that there is no value.
    const E& error() const& { return checkedError(*this); }
    E& error() & { return checkedError(*this); }
    E&& error() && { return std::move(checkedError(*this)); }

private:
    template <class Self> static auto& checked(Self& self) {
        assert(self.has_value());
        return std::get<0>(self.m_state);
    }
    template <class Self> static auto& checkedError(Self& self) {
        assert(!self.has_value());
        return std::get<1>(self.m_state);
    }

    std::variant<T, E> m_state;
};

// Success without a value, or the reason for failure.
template <class E> class [[nodiscard]] Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Expected() = default;
    template <class G> Expected(const Unexpected<G>& failure) : m_error(failure.error()) {}
    template <class G> Expected(Unexpected<G>&& failure) : m_error(std::move(failure).error()) {}

    bool has_value() const noexcept { return !m_error.has_value(); }
    explicit operator bool() const noexcept { return has_value(); }

    const E& error() const& {
        assert(m_error);
        return *m_error;
    }
    E& error() & {
        assert(m_error);
        return *m_error;
    }
    E&& error() && {
        assert(m_error);
        return std::move(*m_error);
    }

private:
    std::optional<E> m_error;
};

// Stores the value `parsed` in `target`, or fails with its reason: the end of many a reading.
template <class T, class U, class E> Expected<void, E> store(T& target, Expected<U, E> parsed) {
    if (!parsed)
        return Unexpected(std::move(parsed).error());
    target = std::move(*parsed);
    return {};
}

} // namespace result
