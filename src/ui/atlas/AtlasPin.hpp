#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::ui::atlas {

// What a pin of the atlas stands for: the user's home, an atlas place or a friend's cottage.
struct AtlasPin {
    enum class Kind { home, place, friendHome };

    Kind kind = Kind::home;
    std::string id; // the place's or friend's id; empty for the home

    bool operator==(const AtlasPin&) const = default;

    static AtlasPin home() { return {}; }
    static AtlasPin place(std::string id) { return {Kind::place, std::move(id)}; }
    static AtlasPin friendHome(std::string id) { return {Kind::friendHome, std::move(id)}; }
    // "home", "place." and the place id, "friend." and the friend id.
    std::string key() const;
    static std::optional<AtlasPin> fromKey(std::string_view key);
};

} // namespace kobble::ui::atlas
