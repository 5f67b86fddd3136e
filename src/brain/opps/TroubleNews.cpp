// What gets out of a trouble the pets watched: an onlooker's footage on the feed, and a rumour told
// to the teller's closest friend.
#include "brain/mind/moods/Simmers.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/phones/Phones.hpp"

#include <algorithm>
#include <ranges>

namespace kobble::brain::opps {
namespace {

constexpr std::size_t busyFeedDay = 8; // posts today after which nobody posts footage
constexpr std::size_t postsPerPetDay = 2;
constexpr double footageWeight = 2.0;
constexpr double rumorChaos = 0.4;

phones::VentTopic footageTopic(FilmStyle style) {
    switch (style) {
    case FilmStyle::video: return phones::VentTopic::video;
    case FilmStyle::photo: return phones::VentTopic::photo;
    case FilmStyle::live: return phones::VentTopic::live;
    }
    return phones::VentTopic::video;
}

bool inTimeOut(const Brain& brain, const core::Uuid& pet) {
    return brain.timeOut(pet) != nullptr;
}

std::optional<core::Uuid> closestListener(const Brain& brain, const core::Uuid& teller, const Trouble& trouble) {
    std::optional<core::Uuid> best;
    double bestAffinity = 0;
    for (const Pet& pet : brain.household.zida) {
        if (pet.id == teller || pet.id == trouble.culprit || pet.id == trouble.victim) continue;
        if (!pet.status.is<petstatus::Out>() || pet.isStray || simmers::isApart(brain, pet.id) || inTimeOut(brain, pet.id))
            continue;
        const double affinity = brain.household.affinity(teller, pet.id);
        if (!best || affinity > bestAffinity) {
            best = pet.id;
            bestAffinity = affinity;
        }
    }
    return best;
}

bool aboutPair(const Rumor& rumor, const Trouble& trouble) {
    const bool pair = (rumor.about == trouble.culprit && rumor.other == trouble.victim) ||
                      (rumor.about == trouble.victim && rumor.other == trouble.culprit);
    return rumor.topic == RumorTopic::ruckus && pair;
}

} // namespace

BrainEvents postFootage(Brain& brain, const core::Uuid& author, const core::Uuid& about, FilmStyle style,
                        const core::Uuid& memory) {
    if (!brain.household.petPhones.value_or(true)) return {};
    const Pet* pet = brain.household.pet(author);
    if (pet == nullptr || !pet->status.is<petstatus::Out>() || inTimeOut(brain, author)) return {};
    const int today = brain.household.day;
    std::size_t todays = 0, theirs = 0;
    if (brain.household.phones)
        for (const Post& post : brain.household.phones->feed) {
            if (post.day != today) continue;
            ++todays;
            theirs += post.author == author ? 1 : 0;
        }
    if (todays >= busyFeedDay || theirs >= postsPerPetDay) return {};
    const phones::VentTopic topic = footageTopic(style);
    const phones::PostLead lead{.kind = PostKind::vent,
                                .about = about,
                                .voice = phones::ventVoice(topic, false),
                                .subtweetVoice = phones::ventVoice(topic, true),
                                .memory = memory,
                                .weight = footageWeight};
    return phones::publish(brain, lead, author, brain.now());
}

BrainEvents startTroubleRumor(Brain& brain, const core::Uuid& teller, const Trouble& trouble) {
    const auto listener = closestListener(brain, teller, trouble);
    if (!listener) return {};
    Household& household = brain.household;
    if (household.pet(trouble.culprit) == nullptr || household.pet(trouble.victim) == nullptr) return {};
    if (!household.rumors) household.rumors.emplace();
    auto& rumors = *household.rumors;
    const auto known = std::ranges::find_if(rumors, [&](const Rumor& r) { return aboutPair(r, trouble); });
    if (known != rumors.end()) {
        // Any telling of this story to this listener already happened.
        for (const Rumor& r : rumors)
            if (aboutPair(r, trouble) && std::ranges::find(r.heardBy, *listener) != r.heardBy.end()) return {};
        if (std::ranges::find(known->heardBy, teller) == known->heardBy.end()) known->heardBy.push_back(teller);
    } else {
        rumors.push_back(Rumor{.id = brain.newID(),
                               .topic = RumorTopic::ruckus,
                               .about = trouble.culprit,
                               .other = trouble.victim,
                               .started = household.day,
                               .spin = 0,
                               .heardBy = {teller},
                               .lastTold = household.day,
                               .lastTeller = teller});
    }
    BrainEvents events{BrainEvent::speak(teller, "bystander.rumor")};
    append(events, phones::gossip(brain, teller, *listener, trouble.culprit));
    append(events, brain.addChaos(rumorChaos));
    return events;
}

} // namespace kobble::brain::opps
