#pragma once

// For a large record that is never built with braces (`{.field = ...}`): its copies, moves and
// destructor are declared in its body with KOBBLE_OUTLINED(Foo); and defined once in its .cpp
// with KOBBLE_OUTLINED_DEFINE(Foo);. Implicit, they are inline, and every unit that copies or
// drops one keeps its own copy of code that runs through every member. A record built with
// braces must stay an aggregate: it keeps its implicit members (a destructor alone would turn
// its moves into copies).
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
    T& T::operator=(const T&) = default;                                                                     \
    T& T::operator=(T&&) noexcept = default;                                                                 \
    T::~T() = default

// A tagged variant (core::Tagged, or a class over std::variant with `asVariant()`) adds its
// comparison: std::variant's operator== visits every case, and is otherwise compiled again in
// every unit whose inline code compares one.
#define KOBBLE_OUTLINED_VARIANT(T)                                                                           \
    KOBBLE_OUTLINED(T);                                                                                      \
    bool operator==(const T&) const

#define KOBBLE_OUTLINED_VARIANT_DEFINE(T)                                                                    \
    KOBBLE_OUTLINED_DEFINE(T);                                                                               \
    bool T::operator==(const T& other) const { return asVariant() == other.asVariant(); }                   \
    static_assert(true)
