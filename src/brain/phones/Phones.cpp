// Gossip, the story effects and surprises that reach the phones (content phone and tax effects,
// news interviews) and fame are not built yet: these operations change nothing, answer "no" and
// make no events until those features fill this file. Posting, reactions, blocks and the night's
// tidy are built in the sources beside it.
#include "brain/phones/Phones.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::phones {

BrainEvents gossip(Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

bool canGossip(const Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return false;
}

BrainEvents applyPhone(Brain&, const std::vector<std::string>&, const std::map<std::string, core::Uuid>&) {
    return {};
}

BrainEvents applyTax(Brain&, const std::vector<std::string>&, const std::map<std::string, core::Uuid>&,
                     const std::map<std::string, std::string>&) {
    return {};
}

void noteInterview(Brain&, const SurpriseInstance&) {}

void tidyRumors(Brain&) {}

} // namespace kobble::brain::phones
