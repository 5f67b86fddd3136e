// The pets' phones, feed, gossip and fame are not built yet: every operation changes nothing and
// answers no events until that feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

BrainEvents Brain::gossip(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

BrainEvents Brain::phoneTick() {
    return {};
}

BrainEvents Brain::tidyPhones() {
    return {};
}

} // namespace kobble::brain
