// The pets' phones, feed, gossip and fame are not built yet: every operation changes nothing,
// answers "no" and makes no events until that feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

BrainEvents Brain::gossip(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

bool Brain::canGossip(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) const {
    return false;
}

BrainEvents Brain::phoneTick() {
    return {};
}

BrainEvents Brain::tidyPhones() {
    return {};
}

void Brain::tidyRumors() {}

BrainEvents Brain::applyPhone(const std::vector<std::string>&, const Roles&) {
    return {};
}

BrainEvents Brain::applyTax(const std::vector<std::string>&, const Roles&, const Params&) {
    return {};
}

void Brain::noteInterview(const SurpriseInstance&) {}

BrainEvents Brain::postSomething(const std::optional<core::Uuid>&, const std::optional<core::Date>&) {
    return {};
}

} // namespace kobble::brain
