// Capers: two pets who like each other prank a third, which bonds them and leaves the target
// with a grudge against both.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"

namespace kobble::brain::group {
namespace {

constexpr double kPartners = 15;

bool distinct(const core::Uuid& a, const core::Uuid& b, const core::Uuid& on) {
    return a != b && on != a && on != b;
}

} // namespace

bool canCaper(const Brain& brain, const core::Uuid& a, const core::Uuid& b, const core::Uuid& on) {
    if (!distinct(a, b, on)) return false;
    if (!detail::isPet(brain, a) || !detail::isPet(brain, b) || !detail::isPet(brain, on)) return false;
    if (hasTruce(brain, a, on) || hasTruce(brain, b, on)) return false;
    const Household& household = brain.household;
    const auto likes = [&](const core::Uuid& from, const core::Uuid& to) {
        const Relationship* r = household.relationship(from, to);
        return r != nullptr && r->affinity >= kPartners;
    };
    const auto coolToward = [&](const core::Uuid& from) {
        const Relationship* r = household.relationship(from, on);
        return r == nullptr || r->affinity <= kPartners;
    };
    return likes(a, b) && likes(b, a) && coolToward(a) && coolToward(b);
}

BrainEvents caper(Brain& brain, const core::Uuid& a, const core::Uuid& b, const core::Uuid& on) {
    if (!distinct(a, b, on) || !detail::isPet(brain, a) || !detail::isPet(brain, b) || !detail::isPet(brain, on))
        return {};
    BrainEvents events = brain.changeAffinity(a, b, 6);
    detail::append(events, brain.changeAffinity(b, a, 6));
    detail::append(events, brain.grievance(a, on, -4));
    detail::append(events, brain.grievance(b, on, -4));
    detail::append(events, brain.grievance(on, a, -5));
    detail::append(events, brain.grievance(on, b, -5));

    const std::map<std::string, std::string> params{
        {"a", Memory::petParam(a)}, {"b", Memory::petParam(b)}, {"c", Memory::petParam(on)}};
    detail::rememberAnnounced(brain, events, a, MemoryKind::prank, {a, on, b}, "Pulled one over on {c} with {b}. Worth it.",
                              params, 0.5);
    detail::rememberAnnounced(brain, events, b, MemoryKind::prank, {b, on, a}, "Pulled one over on {c} with {a}. Worth it.",
                              params, 0.5);
    detail::rememberAnnounced(brain, events, on, MemoryKind::prank, {a, on, b}, "{a} and {b} ganged up on me.", params,
                              0.6, true);
    return events;
}

} // namespace kobble::brain::group
