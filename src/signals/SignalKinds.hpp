/*
 * Packs a set of SignalKind values into one 64-bit word, so that union, overlap and equality are
 * single integer operations, usable in constant expressions.
 */
#pragma once

#include "signals/SignalKind.hpp"

#include <cstdint>
#include <initializer_list>

namespace kobble::signals {

// A set of signal kinds, one bit per kind: the hub compares these on every choice of sources.
class SignalKinds {
public:
    constexpr SignalKinds() = default;
    constexpr SignalKinds(std::initializer_list<SignalKind> kinds) {
        for (SignalKind kind : kinds)
            insert(kind);
    }

    constexpr bool contains(SignalKind kind) const { return (bits_ & bit(kind)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    // An empty set intersects nothing, not even itself.
    constexpr bool intersects(SignalKinds other) const { return (bits_ & other.bits_) != 0; }

    constexpr void insert(SignalKind kind) { bits_ |= bit(kind); }
    constexpr void erase(SignalKind kind) { bits_ &= ~bit(kind); }
    constexpr SignalKinds& operator|=(SignalKinds other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr SignalKinds operator|(SignalKinds a, SignalKinds b) { return a |= b; }

    constexpr bool operator==(const SignalKinds&) const = default;

private:
    static constexpr std::uint64_t bit(SignalKind kind) {
        // The enumerator's position is the shift: power gives 1, cpu 2, thermal 4. The 64-bit one
        // is needed for positions past 31, and a position of 64 or more would be undefined.
        return std::uint64_t{1} << static_cast<unsigned>(kind);
    }

    std::uint64_t bits_ = 0;
};

} // namespace kobble::signals
