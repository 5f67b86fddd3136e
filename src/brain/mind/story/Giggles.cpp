/*
 * Decides when pets may giggle together and closes the run when it ends. The time check reads
 * lastGigglesAt, which is set when a run begins, and the company check needs a relationship record
 * in each direction. Ending a run applies its content effects in any case; a memory is added only
 * if a pet was spotted.
 */
#include "brain/mind/story/Giggles.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/story/StoryEffects.hpp"
#include "content/bundle/ContentBundle.hpp"

namespace kobble::brain::giggles {

namespace {

constexpr double giggleAffinity = 10; // both ways, for two pets to giggle together
constexpr std::string_view caughtPrefix = "caught.";

} // namespace

// The first giggles need no wait, and a gap of exactly 10800 seconds, three hours, is enough.
bool ready(const Brain& brain, bool forced) {
    const auto& last = brain.household.lastGigglesAt;
    return forced || !last || brain.now().since(*last) >= gap;
}

// A missing record counts as not close enough. Affinities of 10 and 12 pass, 9 and 40 do not.
bool company(const Household& household, const core::Uuid& a, const core::Uuid& b) {
    const Relationship* ab = household.relationship(a, b);
    const Relationship* ba = household.relationship(b, a);
    return ab != nullptr && ba != nullptr && ab->affinity >= giggleAffinity && ba->affinity >= giggleAffinity;
}

BrainEvents end(Brain& brain, const SurpriseInstance& surprise, const std::optional<std::string>& caught) {
    BrainEvents events{event::SurpriseResolved{surprise.id, caught}};
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise(surprise.type);
    if (definition != nullptr && definition->effects)
        Brain::append(events, story::apply(brain, *definition->effects, surprise.roles, surprise.params, true));
    if (!caught || !caught->starts_with(caughtPrefix)) return events;
    // The rest of the choice is the role name: "caught.b" looks up role b. An unbound role or a
    // pet that has left ends the run without a memory.
    const auto spotted = surprise.roles.find(caught->substr(caughtPrefix.size()));
    if (spotted == surprise.roles.end() || brain.household.pet(spotted->second) == nullptr) return events;
    std::vector<core::Uuid> actors{spotted->second};
    // The spotted pet leads the actors and is skipped here, so "caught.b" among three gives b, a,
    // c.
    for (const char* role : {"a", "b", "c"}) {
        const auto found = surprise.roles.find(role);
        if (found != surprise.roles.end() && found->second != spotted->second)
            actors.push_back(found->second);
    }
    // Written directly: a giggler who has since left must not cost the spotted pet its memory.
    Memory memory = Memory::make(brain.newID(), spotted->second, brain.household.day, brain.now(),
                                 MemoryKind::chat, std::move(actors),
                                 "Got the giggles, got spotted, ran off. Funny now.", {}, 0.3, false, false);
    // A copy is stored first because the original is moved into the event below.
    brain.household.memories.push_back(memory);
    // Adding to the list directly means the owner's memories have to be pruned here as well.
    brain.prune(spotted->second);
    events.push_back(BrainEvent::memoryAdded(std::move(memory)));
    return events;
}

} // namespace kobble::brain::giggles
