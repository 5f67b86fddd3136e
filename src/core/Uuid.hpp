#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::core {

// A 128-bit identifier. Its text form is the canonical 8-4-4-4-12 form with upper-case digits;
// parsing accepts either case.
class Uuid {
public:
    constexpr Uuid() = default;
    explicit constexpr Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A fresh random (version 4) identifier.
    static Uuid random();
    static std::optional<Uuid> parse(std::string_view text);

    std::string text() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    auto operator<=>(const Uuid&) const = default;
    // Two words compared inline: the household's scans compare ids by the thousand, and the
    // defaulted form called memcmp for each.
    constexpr bool operator==(const Uuid& other) const {
        using Words = std::array<std::uint64_t, 2>;
        const auto a = std::bit_cast<Words>(bytes_), b = std::bit_cast<Words>(other.bytes_);
        return a[0] == b[0] && a[1] == b[1];
    }

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace kobble::core

template <>
struct std::hash<kobble::core::Uuid> {
    std::size_t operator()(const kobble::core::Uuid& id) const noexcept;
};
