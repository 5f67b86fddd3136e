// Gossip and rumours are not built yet: these operations change nothing, answer "no" and make no
// events until that feature fills this file. Posting, reactions, blocks, chats and calls, fame, the
// news interviews, the phone and tax effects of stories, the night's tidy and the phone's lists are
// built beside it.
#include "brain/phones/Phones.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::phones {

BrainEvents gossip(Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

bool canGossip(const Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return false;
}

void tidyRumors(Brain&) {}

} // namespace kobble::brain::phones
