#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::share {

// One episode as the share card and the episode clip show it.
struct EpisodeCardData {
    struct Star {
        render::PetLook look;
        core::Mood mood = core::Mood::neutral;
        friend bool operator==(const Star&, const Star&) = default;
    };
    struct Beat {
        std::string tag;
        std::string text;
        friend bool operator==(const Beat&, const Beat&) = default;
    };

    int day = 0;
    std::string headline; // the card's large text, and the clip's title when `title` is empty
    std::string quote;
    Star left;
    std::optional<Star> right;
    int beefLevel = 0; // out of 5
    std::string story;
    std::string domain; // the website's, for the link line
    bool showLink = false;
    std::vector<Beat> beats; // not drawn on the card
    std::string title;       // the clip's title; not drawn on the card

    // The same episode text is the same card: the stars, the link, the beats and the title do not
    // count.
    friend bool operator==(const EpisodeCardData& a, const EpisodeCardData& b) {
        return a.day == b.day && a.headline == b.headline && a.quote == b.quote && a.story == b.story &&
               a.beefLevel == b.beefLevel;
    }
};

} // namespace kobble::share
