/*
 * Turns a pin into its text key and reads one back, so both functions must agree on the prefixes.
 */
#include "ui/atlas/AtlasPin.hpp"

namespace kobble::ui::atlas {

std::string AtlasPin::key() const {
    switch (kind) {
    case Kind::home: return "home";
    case Kind::place: return "place." + id;
    case Kind::friendHome: return "friend." + id;
    }
    return "home";
}

std::optional<AtlasPin> AtlasPin::fromKey(std::string_view key) {
    if (key == "home") return home();
    // The size checks refuse a bare prefix: "place." has six characters and gives none.
    if (key.starts_with("place.") && key.size() > 6) return place(std::string(key.substr(6)));
    if (key.starts_with("friend.") && key.size() > 7) return friendHome(std::string(key.substr(7)));
    return std::nullopt;
}

} // namespace kobble::ui::atlas
