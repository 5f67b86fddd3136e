/*
 * Records how one pet reacted to a trouble scene and gives the enums involved their text ids.
 * fields() pairs each key with a member for the codec, and equality compares member by member.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::brain {

// What one onlooker does during a trouble scene.
enum class BystanderMove { glance, cheer, help, stepIn, duck, callOut, film };

// How a pet films with its phone.
enum class FilmStyle { video, photo, live };

struct BystanderAct {
    core::Uuid pet;
    BystanderMove move = BystanderMove::glance;
    // The pet it backed.
    std::optional<core::Uuid> side;
    bool calmed = false;
    // Nothing in the struct ties this to the film move, so the two have to be set together.
    std::optional<FilmStyle> film;

    bool operator==(const BystanderAct&) const = default;
    template <class Self = BystanderAct>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("move", &Self::move),
                            core::field("side", &Self::side), core::field("calmed", &Self::calmed),
                            core::field("film", &Self::film));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::BystanderMove> {
    // An id is tied to its move by position alone, so both lists have to change together and in
    // the same order.
    static constexpr std::array<std::string_view, 7> ids{"glance", "cheer", "help", "stepIn", "duck", "callOut", "film"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::FilmStyle> {
    static constexpr std::array<std::string_view, 3> ids{"video", "photo", "live"};
};

KOBBLE_CODEC(kobble::brain::BystanderAct);
