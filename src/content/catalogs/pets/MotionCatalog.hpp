#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/DecodeError.hpp"
#include "core/Record.hpp"

#include <expected>
#include <string_view>
#include <vector>

namespace kobble::content {

// "motions.json": every motion, in file order.
struct MotionCatalog {
    int version = 0;
    std::vector<Motion> motions;

    bool operator==(const MotionCatalog&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("version", &MotionCatalog::version),
                            core::field("motions", &MotionCatalog::motions));
    }

    // Reads the structure strictly: a missing required key or a wrong type fails the whole file.
    static std::expected<MotionCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first motion in file order with this id; null when there is none.
    const Motion* motion(std::string_view id) const;
};

} // namespace kobble::content
