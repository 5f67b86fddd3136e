#pragma once

#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/types/VisitorInfo.hpp"

#include <string>
#include <vector>

namespace kobble::stage {

// What the hover card of a visiting pet shows, as the application hands it over. It carries the
// menu's actions, so it stays in memory and is never stored.
struct VisitorCard {
    struct Fact {
        std::string symbol;
        std::string text;
    };

    std::string petName;
    std::string origin;
    VisitorInfo badge;
    std::vector<Fact> facts;
    std::vector<scene::PetMenuItem> actions;
    std::string spoken; // the whole card as one sentence, for screen readers
    // A key of everything the card shows: an equal revision is the same card.
    std::string revision;
};

} // namespace kobble::stage
