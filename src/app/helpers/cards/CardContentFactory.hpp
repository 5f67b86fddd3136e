#pragma once

#include "brain/household/Memory.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "scene/views/cards/DesktopCardModel.hpp"
#include "stage/cards/AlertLook.hpp"

#include <optional>
#include <string>

namespace kobble::content {
struct AlertStyleCatalog;
struct HelperCatalog;
struct MotionCatalog;
} // namespace kobble::content
namespace kobble::episodes {
struct Episode;
}

namespace kobble::app {

// The one way a helper card is made: its desktop card, dressed in the content's alert styles, and
// how the pet that brings it reacts. Pure.
struct CardContentFactory {
    // A care alert ("care" is "true") has no style, no icon and no look, quotes its title and makes
    // its second button the primary one; a mood question ("mood" is "true") shows chips, none primary.
    // Its icon is its style's, else the one its helper's entry in `entries` names.
    static scene::DesktopCardModel model(const helpers::HelperAlert& alert, std::optional<std::string> eyebrow,
                                         const content::AlertStyleCatalog* styles,
                                         const content::HelperCatalog* entries);
    static std::optional<stage::AlertLook> look(const helpers::HelperAlert& alert,
                                                const content::AlertStyleCatalog& styles,
                                                const content::MotionCatalog& motions);
    // The card that tells of an episode made while the user was away: watch it, or later.
    static helpers::CardContent episodeCard(const episodes::Episode& episode, const brain::PetNames& names);
};

} // namespace kobble::app
