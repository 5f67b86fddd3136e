// Group life (truces, crews, capers, sports, projects, shows) is not built yet: the truce lookup
// reads the stored truces; every other operation changes nothing and answers no events until that
// feature fills this file.
#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain {

std::optional<Truce> Brain::truce(const core::Uuid& a, const core::Uuid& b) const {
    if (!household.truces) return std::nullopt;
    const auto found = std::ranges::find_if(*household.truces, [&](const Truce& t) {
        return (t.a == a && t.b == b) || (t.a == b && t.b == a);
    });
    return found == household.truces->end() ? std::nullopt : std::optional{*found};
}

BrainEvents Brain::breakTruce(const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents Brain::makeTruce(const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

BrainEvents Brain::tidyCrews() {
    return {};
}

BrainEvents Brain::tidyTruces() {
    return {};
}

} // namespace kobble::brain
