#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// "facts.json": short facts grouped by topic.
struct FactCatalog {
    struct Topic {
        std::string id;
        std::string name;
        std::vector<std::string> facts;

        bool operator==(const Topic&) const = default;

        template <class Self = Topic>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("facts", &Self::facts));
        }
    };

    std::int64_t version = 0;
    std::vector<Topic> topics;

    KOBBLE_OUTLINED(FactCatalog);
    bool operator==(const FactCatalog&) const;

    template <class Self = FactCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("topics", &Self::topics));
    }

    // Reads the whole file strictly: a missing, null or mistyped key fails it all.
    [[nodiscard]] static std::expected<FactCatalog, core::DecodeError> decode(std::string_view json);

    // The first topic in file order whose name is exactly this one; null when there is none.
    const Topic* topic(std::string_view name) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::FactCatalog::Topic);
KOBBLE_CODEC(kobble::content::FactCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::FactCatalog);
