#pragma once

// For a large record that is never built with braces (`{.field = ...}`): its copies, moves and
// destructor are declared in its body with KOBBLE_OUTLINED(Foo); and defined once in its .cpp
// with KOBBLE_OUTLINED_DEFINE(Foo);. Implicit, they are inline, and every unit that copies or
// drops one keeps its own copy of code that runs through every member. A record built with
// braces must stay an aggregate: it keeps its implicit members (a destructor alone would turn
// its moves into copies).
// A copy assignment copies, then moves the copy in: member-wise copy assignment would compile the
// copy assignment of every container and record the members hold, about a tenth of the household's
// and the catalogs' units under the sanitizers.
#define KOBBLE_OUTLINED(T)                                                                                   \
    T() = default;                                                                                           \
    T(const T&);                                                                                             \
    T(T&&) noexcept;                                                                                         \
    T& operator=(const T&);                                                                                  \
    T& operator=(T&&) noexcept;                                                                              \
    ~T()

#define KOBBLE_OUTLINED_DEFINE(T)                                                                            \
    T::T(const T&) = default;                                                                                \
    T::T(T&&) noexcept = default;                                                                            \
    T& T::operator=(const T& other) { return *this = T(other); }                                             \
    T& T::operator=(T&&) noexcept = default;                                                                 \
    T::~T() = default

// A tagged variant (core::Tagged, or a class over std::variant with `asVariant()`) adds its
// comparison: std::variant's operator== visits every case, and is otherwise compiled again in
// every unit whose inline code compares one.
// Its copies and moves emplace the other's case into a default one (case 0): std::variant's own
// copy and move build a case through one nested union per case before it, code that grows with
// the square of the cases in unoptimised builds; emplacing reaches the case directly. An
// assignment emplaces too, so a copy that throws leaves the variant valueless instead of as it
// was; nothing here recovers from running out of memory.
#define KOBBLE_OUTLINED_VARIANT(T)                                                                           \
    KOBBLE_OUTLINED(T);                                                                                      \
    bool operator==(const T&) const

#define KOBBLE_OUTLINED_VARIANT_DEFINE(T)                                                                    \
    T::T(const T& other) : T() { *this = other; }                                                            \
    T::T(T&& other) noexcept : T() { *this = std::move(other); }                                             \
    T& T::operator=(const T& other) {                                                                        \
        using Variant = std::remove_cvref_t<decltype(other.asVariant())>;                                    \
        if (this != &other)                                                                                  \
            std::visit([&self = static_cast<Variant&>(*this)](const auto& c) {                               \
                self.template emplace<std::remove_cvref_t<decltype(c)>>(c);                                  \
            }, other.asVariant());                                                                           \
        return *this;                                                                                        \
    }                                                                                                        \
    T& T::operator=(T&& other) noexcept {                                                                    \
        using Variant = std::remove_cvref_t<decltype(other.asVariant())>;                                    \
        if (this != &other)                                                                                  \
            std::visit([&self = static_cast<Variant&>(*this)](auto& c) {                                     \
                self.template emplace<std::remove_cvref_t<decltype(c)>>(std::move(c));                       \
            }, static_cast<Variant&>(other));                                                                \
        return *this;                                                                                        \
    }                                                                                                        \
    T::~T() = default;                                                                                       \
    bool T::operator==(const T& other) const { return asVariant() == other.asVariant(); }                    \
    static_assert(true)
