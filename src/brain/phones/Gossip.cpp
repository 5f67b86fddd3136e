// Pets tell each other stories about two pets. Each telling spreads the story to one more pet, may
// blow it up, moves the listener's feelings and now and then reaches the pet it is about.
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain::phones {

namespace {

constexpr int maxSpin = 2;
// The teller's memories of today and the four days before can start a rumour.
constexpr int freshDays = 4;
// Counted from the last telling, not from the start, so a story that keeps being told stays alive.
// One last told on day 10 survives through day 16 and goes on day 17.
constexpr int fadeDays = 6;

// The sign says whether the listener comes to like the two pets less or more. The size also feeds
// the pick in gossip(), where a strong story weighs more whether it is good or bad.
double tone(RumorTopic topic) {
    switch (topic) {
    case RumorTopic::fight: return -1.5;
    case RumorTopic::crush: return 0.5;
    case RumorTopic::heist: return -1.5;
    case RumorTopic::prank: return -1.0;
    case RumorTopic::makeUp: return 1.5;
    case RumorTopic::ruckus: return -1.5;
    }
    return 0;
}

// No memory kind here gives a ruckus, so a ruckus story can be passed on only when it is already
// among the stored rumours.
std::optional<RumorTopic> bornFrom(MemoryKind kind) {
    switch (kind) {
    case MemoryKind::fight: return RumorTopic::fight;
    case MemoryKind::crush: return RumorTopic::crush;
    case MemoryKind::heist: return RumorTopic::heist;
    case MemoryKind::prank: return RumorTopic::prank;
    case MemoryKind::makeUp: return RumorTopic::makeUp;
    default: return std::nullopt;
    }
}

// The order of the two pets does not matter: a fight of A with B is the same story as a fight of B
// with A. The topic must match, so a prank between them is a separate story.
bool samePair(const Rumor& rumor, RumorTopic topic, const core::Uuid& a, const core::Uuid& b) {
    return rumor.topic == topic && ((rumor.about == a && rumor.other == b) || (rumor.about == b && rumor.other == a));
}

bool heard(const Rumor& rumor, const core::Uuid& pet) {
    return std::ranges::find(rumor.heardBy, pet) != rumor.heardBy.end();
}

double spinChance(const Pet& teller) {
    // The condition covers both traits, so either gives 0.5. A sneaky, loud pet reaches 0.65 and a
    // plain shy one falls to 0.08, so with these numbers the clamp below changes nothing; it keeps
    // the bounds if the numbers move.
    double chance = teller.has("dramatic") || teller.has("loud") ? 0.5 : 0.2;
    if (teller.has("sneaky")) chance += 0.15;
    if (teller.has("shy") || teller.has("loyal")) chance -= 0.12;
    return std::clamp(chance, 0.05, 0.7);
}

// A change of feelings: a drop counts against the day's grievances, a rise does not.
BrainEvents feel(Brain& brain, const core::Uuid& from, const core::Uuid& to, double by) {
    return by < 0 ? brain.grievance(from, to, by) : brain.changeAffinity(from, to, by);
}

// The newest stories first, the oldest beyond the kept ones dropped.
void keepNewest(std::vector<Rumor>& rumors) {
    // A list within the limit keeps its order untouched; sorting happens only when something has
    // to go.
    if (rumors.size() <= rumorsKept) return;
    std::ranges::stable_sort(rumors, [](const Rumor& a, const Rumor& b) {
        if (a.lastTold != b.lastTold) return a.lastTold > b.lastTold;
        return a.started > b.started;
    });
    rumors.resize(rumorsKept);
}

} // namespace

std::vector<Rumor> rumors(const Brain& brain) {
    return brain.household.rumors.value_or(std::vector<Rumor>{});
}

// Collects what the teller could tell this listener without changing anything. Stored rumours come
// first, then the teller's own fresh memories, so a story already going round is carried on with
// its spin and hearers instead of being started again.
std::vector<GossipOption> gossipOptions(const Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
                                        const std::optional<core::Uuid>& about) {
    const Household& household = brain.household;
    if (teller == listener || !household.pet(teller) || !household.pet(listener)) return {};
    const auto wanted = [&](const core::Uuid& x, const core::Uuid& y) {
        // The listener is never told a story about itself. When a pet is asked for, it may be
        // either of the two in the story.
        return x != listener && y != listener && (!about || x == *about || y == *about);
    };
    const std::vector<Rumor> stored = rumors(brain);
    std::vector<GossipOption> options;
    for (const Rumor& rumor : stored)
        if (heard(rumor, teller) && !heard(rumor, listener) && wanted(rumor.about, rumor.other))
            options.push_back({rumor, false});

    for (const Memory& memory : household.memories) {
        if (memory.owner != teller || memory.day < household.day - freshDays) continue;
        const std::optional<RumorTopic> topic = bornFrom(memory.kind);
        if (!topic || memory.actors.size() < 2) continue;
        const core::Uuid& a = memory.actors[0];
        const core::Uuid& b = memory.actors[1];
        if (a == b || !household.pet(a) || !household.pet(b) || !wanted(a, b)) continue;
        // Several memories of the same event, or one already offered from the store, give a single
        // option.
        if (std::ranges::any_of(options, [&](const GossipOption& o) { return samePair(o.rumor, *topic, a, b); }))
            continue;
        // The teller may remember an event whose rumour it has not heard. The stored rumour is
        // then offered, unless the listener knows it already, and gossip() adds the teller to its
        // hearers.
        const auto known = std::ranges::find_if(stored, [&](const Rumor& r) { return samePair(r, *topic, a, b); });
        if (known != stored.end()) {
            if (!heard(*known, listener)) options.push_back({*known, false});
            continue;
        }
        // The id stays a default one until the story is really told, because the brain is const
        // here and no new id can be drawn from it.
        options.push_back({Rumor{core::Uuid{}, *topic, a, b, household.day, 0, {teller}, household.day, teller},
                           true});
    }
    return options;
}

bool canGossip(const Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
               const std::optional<core::Uuid>& about) {
    return !gossipOptions(brain, teller, listener, about).empty();
}

BrainEvents gossip(Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
                   const std::optional<core::Uuid>& about) {
    std::vector<GossipOption> options = gossipOptions(brain, teller, listener, about);
    const Pet* tellerPet = brain.household.pet(teller);
    if (options.empty() || !tellerPet) return {};
    // Stronger and more blown-up stories weigh more. A fight at spin 2 gets 0.3 + 0.6 + 0.4 = 1.3,
    // a fresh crush 0.1 + 0.4 = 0.5.
    std::vector<std::pair<std::size_t, double>> weights;
    for (std::size_t i = 0; i < options.size(); ++i)
        weights.emplace_back(i, std::abs(tone(options[i].rumor.topic)) * 0.2 + options[i].rumor.spin * 0.3 + 0.4);
    const auto picked = brain.roll("gossip.pick", [&](core::PCG32& g) { return g.softmax(weights, 0.5); });
    if (!picked) return {};

    // A copy, so the events and memories below still hold the told version even if trimming the
    // stored list moves or drops entries.
    Rumor rumor = options[*picked].rumor;
    // A new story gets its id once it is told.
    if (options[*picked].isNew) rumor.id = brain.newID();
    if (!heard(rumor, teller)) rumor.heardBy.push_back(teller);
    // A story at full spin is stopped by the first test and takes no draw from the stream.
    if (rumor.spin < maxSpin && spinChance(*tellerPet) > draw(brain, "gossip.spin")) rumor.spin += 1;
    // No check for a repeat is needed: the options hold only stories this listener has not heard.
    rumor.heardBy.push_back(listener);
    rumor.lastTold = brain.household.day;
    rumor.lastTeller = teller;

    // The list is copied out before the optional is refilled, which also gives a household without
    // rumours an empty list to add to.
    auto& stored = brain.household.rumors.emplace(rumors(brain));
    if (const auto same = std::ranges::find(stored, rumor.id, &Rumor::id); same != stored.end())
        *same = rumor;
    else
        stored.push_back(rumor);
    keepNewest(stored);

    BrainEvents events{event::RumorSpread{rumor, teller, listener}};
    // A fight at spin 2 gives -1.5 * 2 = -3 towards the first pet and half of that, -1.5, towards
    // the other. The spin used is the one after this telling.
    const double change = tone(rumor.topic) * (1 + 0.5 * rumor.spin);
    append(events, feel(brain, listener, rumor.about, change));
    append(events, feel(brain, listener, rumor.other, change * 0.5));
    // Sharing a story brings the listener closer to the teller unless it already dislikes the
    // teller below -10. Having no relationship yet does not stop it, and a story about the teller
    // itself counts for more.
    const auto towardTeller = affinity(brain, listener, teller);
    if (!towardTeller || *towardTeller >= -10)
        append(events, brain.changeAffinity(listener, teller, rumor.about == teller ? 2.5 : 1.5));

    const std::map<std::string, std::string> params{{"teller", Memory::petParam(teller)},
                                                    {"listener", Memory::petParam(listener)},
                                                    {"about", Memory::petParam(rumor.about)},
                                                    {"other", Memory::petParam(rumor.other)}};
    const std::vector<core::Uuid> actors{teller, listener, rumor.about, rumor.other};
    remember(brain, events, teller, MemoryKind::gossip, actors, "Told {listener} about {about} and {other}.", params,
             0.3);
    // The listener remembers the claim as it was told, at the new spin, while the teller remembers
    // only that it told.
    remember(brain, events, listener, MemoryKind::gossip, actors, std::string(rumorClaim(rumor.topic, rumor.spin)),
             params, 0.4);

    const core::Uuid subject = rumor.about;
    // Only the first pet of the story can find out, and only while it is in the household and is
    // not the teller. The draw comes last, so it is taken only when it can matter. The chance is
    // 0.12, 0.18 or 0.24 for spin 0, 1 or 2.
    if (subject != teller && subject != listener && brain.household.pet(subject) &&
        draw(brain, "gossip.overhear") < 0.12 + 0.06 * rumor.spin) {
        append(events, brain.grievance(subject, teller, -5));
        remember(brain, events, subject, MemoryKind::gossip, {teller, listener, subject},
                 "{teller} has been telling everyone about me.", params, 0.5);
    }
    return events;
}

void tidyRumors(Brain& brain) {
    auto& stored = brain.household.rumors;
    if (!stored) return;
    const int today = brain.household.day;
    const auto isResident = [&](const core::Uuid& id) {
        const Pet* pet = brain.household.pet(id);
        return pet && !pet->isStray;
    };
    // Both pets must still be residents; a story goes as soon as either has left or is a stray.
    std::erase_if(*stored, [&](const Rumor& rumor) {
        return today - rumor.lastTold > fadeDays || !isResident(rumor.about) || !isResident(rumor.other);
    });
    if (stored->size() > rumorsKept) {
        std::ranges::stable_sort(*stored, [](const Rumor& a, const Rumor& b) { return a.lastTold > b.lastTold; });
        stored->resize(rumorsKept);
    }
    // An emptied list goes back to none, which rumors() reads the same way as an empty one.
    if (stored->empty()) stored.reset();
}

} // namespace kobble::brain::phones
