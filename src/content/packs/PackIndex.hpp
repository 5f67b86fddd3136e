#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The service's list of the content packs it offers, in its order. Other keys of the index and
// of its entries are ignored.
struct PackIndex {
    // An index larger than this is refused before it is parsed.
    static constexpr std::size_t maximumBytes = std::size_t{1} << 20;

    struct Entry {
        std::string id;
        std::int64_t version = 0; // whole numbers only
        bool operator==(const Entry&) const = default;
        template <class Self = Entry>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("version", &Self::version));
        }
    };

    std::vector<Entry> packs;

    bool operator==(const PackIndex&) const = default;
    template <class Self = PackIndex>
    static constexpr auto fields() {
        return core::fields(core::field("packs", &Self::packs));
    }

    // A missing "packs", "id" or "version", a value of another type or a version that is not a
    // whole number makes the whole index unreadable; the error says why.
    [[nodiscard]] static std::expected<PackIndex, std::string> read(std::string_view text);
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::PackIndex::Entry);
KOBBLE_CODEC(kobble::content::PackIndex);
