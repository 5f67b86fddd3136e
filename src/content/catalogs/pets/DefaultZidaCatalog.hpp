#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A ready-made starting pet. `kind` is kept as written: a pet made from an entry whose kind is
// no kind id becomes a cat.
struct DefaultPetDefinition {
    std::string id;
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> traits;
    std::string line;

    bool operator==(const DefaultPetDefinition&) const = default;

    template <class Self = DefaultPetDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("coat", &Self::coat),
                            core::field("traits", &Self::traits), core::field("line", &Self::line));
    }
};

// "zida.json": the pets a new household can begin with.
struct DefaultZidaCatalog {
    int version = 0;
    std::vector<DefaultPetDefinition> zida;

    KOBBLE_OUTLINED(DefaultZidaCatalog);
    bool operator==(const DefaultZidaCatalog&) const;

    template <class Self = DefaultZidaCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("zida", &Self::zida));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<DefaultZidaCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first starting pet in file order with this id; null when there is none.
    const DefaultPetDefinition* pet(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::DefaultPetDefinition);
KOBBLE_CODEC(kobble::content::DefaultZidaCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::DefaultZidaCatalog);
