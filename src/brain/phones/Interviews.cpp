// A reporter pet interviews another on the news: when one may start, what the guest is asked
// about (fitted to its feelings and traits, not repeated too soon), and what a begun one leaves.
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::phones {

namespace {

using Kind = content::InterviewTopic::Kind;

// Counts interviews, not different topics: a topic used twice takes two of the places.
constexpr std::size_t recentTopicsKept = 8;

// Relative weights for the draw in rollInterview(). An ambush leans towards rivals and crushes: a
// guest with a rival and no fitting traits has rival 4 against poll 1, where a planned interview
// has 3 against 1.
double weightOf(Kind kind, bool ambush) {
    switch (kind) {
    case Kind::rival:
    case Kind::crush: return ambush ? 4 : 3;
    case Kind::snack: return 3;
    case Kind::sleepy: return ambush ? 1 : 3;
    case Kind::fame: return ambush ? 2 : 3;
    case Kind::poll: return 1;
    }
    return 0;
}

} // namespace

bool interviewReady(const Brain& brain, bool forced) {
    const auto& last = brain.household.lastInterviewAt;
    // A household with no interview yet is ready at once, and a gap of exactly interviewGap is
    // long enough.
    return forced || !last || brain.now().secondsSince1970 - last->secondsSince1970 >= interviewGap;
}

// Lists what this guest can be asked about. The poll needs no trait or feeling, so the list is
// empty only when the guest is not in the household.
std::vector<InterviewKind> interviewKinds(const Brain& brain, const core::Uuid& reporter, const core::Uuid& guest) {
    const Pet* pet = brain.household.pet(guest);
    if (!pet) return {};
    std::vector<InterviewKind> kinds;
    std::optional<std::pair<core::Uuid, double>> rival;
    std::optional<core::Uuid> crush;
    for (const Pet& other : brain.household.zida) {
        // The reporter is left out, so it never asks the guest about itself.
        if (other.id == reporter || other.id == guest) continue;
        const Relationship* relationship = brain.household.relationship(guest, other.id);
        if (!relationship) continue;
        // The most disliked pet wins, and the first one met wins a tie: affinities of -8, -12 and
        // -12 give the second pet. Above -8 nobody counts as a rival.
        if (relationship->affinity <= -8 && (!rival || relationship->affinity < rival->second))
            rival.emplace(other.id, relationship->affinity);
        // The first crush in household order is kept. The same pet can be both rival and crush and
        // then gives two kinds.
        if (relationship->crush && !crush) crush = other.id;
    }
    if (rival) kinds.push_back({Kind::rival, rival->first});
    if (crush) kinds.push_back({Kind::crush, crush});
    if (pet->has("foodie")) kinds.push_back({Kind::snack, std::nullopt});
    if (pet->has("sleepy")) kinds.push_back({Kind::sleepy, std::nullopt});
    if (pet->has("dramatic") || pet->has("proud") || pet->has("loud"))
        kinds.push_back({Kind::fame, std::nullopt});
    kinds.push_back({Kind::poll, std::nullopt});
    return kinds;
}

std::optional<InterviewPick> rollInterview(Brain& brain, const core::Uuid& reporter, const core::Uuid& guest,
                                           bool ambush) {
    const std::vector<content::InterviewTopic> topics =
        brain.content->surprises.interviewTopics.value_or(std::vector<content::InterviewTopic>{});
    const std::vector<std::string> recentList = brain.household.recentInterviewTopics.value_or(std::vector<std::string>{});
    const std::set<std::string> recent(recentList.begin(), recentList.end());

    std::vector<std::pair<InterviewKind, double>> candidates;
    // Kinds without a topic in the content are dropped before the draw, so a drawn kind has at
    // least one topic to pick from.
    for (const InterviewKind& candidate : interviewKinds(brain, reporter, guest))
        if (std::ranges::find(topics, candidate.kind, &content::InterviewTopic::kind) != topics.end())
            candidates.emplace_back(candidate, weightOf(candidate.kind, ambush));
    if (candidates.empty()) return std::nullopt;

    // The kind is drawn first and the topic second, so a kind with many topics gets no extra
    // weight for them. Both draws use the same generator.
    return brain.roll("news", [&](core::PCG32& generator) -> std::optional<InterviewPick> {
        const std::optional<InterviewKind> drawn = generator.weighted(candidates);
        if (!drawn) return std::nullopt;
        std::vector<content::InterviewTopic> ofKind;
        std::ranges::copy_if(topics, std::back_inserter(ofKind),
                             [&](const content::InterviewTopic& topic) { return topic.kind == drawn->kind; });
        std::vector<content::InterviewTopic> fresh;
        std::ranges::copy_if(ofKind, std::back_inserter(fresh),
                             [&](const content::InterviewTopic& topic) { return !recent.contains(topic.id); });
        // Recent topics are avoided only while the drawn kind has others left. When all of them
        // are recent, an old one is repeated so that the interview still has a question.
        const auto topic = generator.pick(fresh.empty() ? ofKind : fresh);
        if (!topic) return std::nullopt;
        return InterviewPick{*topic, drawn->other};
    });
}

void noteInterview(Brain& brain, const SurpriseInstance& surprise) {
    Household& household = brain.household;
    // Set before the topic is looked up, so an interview without a topic still starts the waiting
    // time.
    household.lastInterviewAt = surprise.startedAt;
    const auto topic = surprise.params.find("topicID");
    if (topic == surprise.params.end()) return;
    auto& recent = household.recentInterviewTopics.emplace(household.recentInterviewTopics.value_or(std::vector<std::string>{}));
    recent.push_back(topic->second);
    // New topics go on the end, so the oldest are cut from the front. With nine entries one is
    // erased and the last eight stay.
    if (recent.size() > recentTopicsKept)
        recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(recentTopicsKept));
}

} // namespace kobble::brain::phones
