#pragma once

#include "core/codec/Codec.hpp"
#include "core/Mood.hpp"
#include "core/codec/Record.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {

// What the top-centre island shows: wings beside the notch (a portrait, symbol or label on the
// left, a short text, symbol or ring on the right) and, expanded, a title and a detail under it.
struct NotchIslandModel {
    std::string title;
    std::optional<std::string> detail;
    std::optional<std::string> symbol;        // an icon of our set, shown in a wing
    std::optional<double> progress;           // 0…1, drawn as a ring
    std::optional<render::PetLook> pet;       // portrait in the left wing
    core::Mood mood = core::Mood::neutral;    // the portrait's mood
    std::optional<std::string> compact;       // the right wing's short text (a countdown)
    std::optional<std::string> compactDetail; // a smaller line under `compact`
    std::optional<std::string> accent;        // "#RRGGBB"; absent: the theme's primary
    std::optional<std::vector<std::string>> label; // up to two short lines in the left wing

    friend bool operator==(const NotchIslandModel&, const NotchIslandModel&) = default;

    template <class Self = NotchIslandModel>
    static constexpr auto fields() {
        return core::fields(core::field("title", &Self::title), core::field("detail", &Self::detail),
                            core::field("symbol", &Self::symbol), core::field("progress", &Self::progress),
                            core::field("pet", &Self::pet), core::field("mood", &Self::mood),
                            core::field("compact", &Self::compact),
                            core::field("compactDetail", &Self::compactDetail),
                            core::field("accent", &Self::accent), core::field("label", &Self::label));
    }
};

} // namespace kobble::scene

KOBBLE_CODEC(kobble::scene::NotchIslandModel);
