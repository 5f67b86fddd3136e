// The pets' phones, feed, gossip and fame are not built yet: every operation changes nothing,
// answers "no" and makes no events until that feature fills this file.
#include "brain/phones/Phones.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::phones {

BrainEvents gossip(Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

bool canGossip(const Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return false;
}

BrainEvents postSomething(Brain&, const std::optional<core::Uuid>&, const std::optional<core::Date>&) {
    return {};
}

BrainEvents applyPhone(Brain&, const std::vector<std::string>&, const std::map<std::string, core::Uuid>&) {
    return {};
}

BrainEvents applyTax(Brain&, const std::vector<std::string>&, const std::map<std::string, core::Uuid>&,
                     const std::map<std::string, std::string>&) {
    return {};
}

void noteInterview(Brain&, const SurpriseInstance&) {}

BrainEvents catchUpFeed(Brain&, core::Date, core::Date) {
    return {};
}

BrainEvents phoneTick(Brain&) {
    return {};
}

BrainEvents tidyPhones(Brain&) {
    return {};
}

void tidyRumors(Brain&) {}

} // namespace kobble::brain::phones
