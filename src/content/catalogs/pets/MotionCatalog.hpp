#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <string_view>
#include <vector>

namespace kobble::content {

// "motions.json": every motion, in file order.
struct MotionCatalog {
    int version = 0;
    std::vector<Motion> motions;

    KOBBLE_OUTLINED(MotionCatalog);
    bool operator==(const MotionCatalog&) const;

    template <class Self = MotionCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("motions", &Self::motions));
    }

    // Reads the structure strictly: a missing required key or a wrong type fails the whole file.
    [[nodiscard]] static std::expected<MotionCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first motion in file order with this id; null when there is none.
    const Motion* motion(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::MotionCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::MotionCatalog);
