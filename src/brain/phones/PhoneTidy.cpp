// Once a night the phones forget: old posts and notes fade, those of pets who are gone disappear,
// ended blocks lift, a second account may be found out, and runs of fame move on.
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"

#include <algorithm>

namespace kobble::brain::phones {

namespace {

// A post from day 10 is kept through day 13 and dropped on day 14.
constexpr int postDays = 3;
constexpr int noteDays = 6;

} // namespace

// Old entries go first, so exposeBurners() takes no draws for posts that have just faded. Without
// any phone state there is nothing to do, and none is created.
BrainEvents tidyPhones(Brain& brain) {
    if (!brain.household.phones) return {};
    const int today = brain.household.day;
    const auto isResident = [&](const core::Uuid& id) {
        const Pet* pet = brain.household.pet(id);
        return pet && !pet->isStray;
    };
    PhoneState& state = *brain.household.phones;
    std::erase_if(state.feed, [&](const Post& post) { return today - post.day > postDays || !isResident(post.author); });
    std::erase_if(state.notes,
                  [&](const ChatNote& note) { return today - note.day > noteDays || !isResident(note.pet); });
    // Records are cut from the front, which keeps the last taxKept of them.
    if (state.tax.size() > taxKept)
        state.tax.erase(state.tax.begin(), state.tax.end() - static_cast<std::ptrdiff_t>(taxKept));

    BrainEvents events = liftBlocks(brain);
    append(events, exposeBurners(brain));
    append(events, tidyFame(brain));
    return events;
}

BrainEvents exposeBurners(Brain& brain) {
    const int today = brain.household.day;
    // Works on a copy, because the grievances and memories made in the loop change the brain. The
    // stored post is looked up again by its id to be marked.
    const std::vector<Post> feed = phones(brain).feed;
    BrainEvents events;
    for (const Post& post : feed) {
        // A post is not found out on the day it was written, and one already exposed is not drawn
        // again, so its target is hurt only once.
        if (!post.burner || post.exposed || post.day >= today) continue;
        // The chance is 0.7 at each run. The draw is taken before the target is checked, so a post
        // about nobody uses one too; moving the check would shift the later draws of the stream.
        if (draw(brain, "post.expose") >= 0.7 || !post.about) continue;
        auto& stored = storedPhones(brain).feed;
        if (const auto found = std::ranges::find(stored, post.id, &Post::id); found != stored.end())
            found->exposed = true;
        const core::Uuid target = *post.about;
        append(events, brain.grievance(target, post.author, -4.0));
        // Only the target's memory is marked as a grudge; the author just remembers being found
        // out.
        remember(brain, events, target, MemoryKind::phone, {target, post.author}, "Found out {b} had a second account.",
                 {{"b", Memory::petParam(post.author)}}, 0.5, true);
        remember(brain, events, post.author, MemoryKind::phone, {post.author, target},
                 "{b} found out about my second account.", {{"b", Memory::petParam(target)}}, 0.4);
    }
    return events;
}

} // namespace kobble::brain::phones
