// Judging a cast show in advance: scores, winners and every chance a piece needs, weighted by the
// pets' traits, the judge's fondness and recent trouble, so the stage only acts the result out.
#include "brain/group/shows/ShowJudge.hpp"

#include "brain/pets/Pet.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kobble::brain {
namespace {

// How many pet days back a misdeed still counts in troubleCount.
constexpr int kTroubleDays = 7;

bool isTrouble(MemoryKind kind) {
    return kind == MemoryKind::heist || kind == MemoryKind::prank || kind == MemoryKind::fight ||
           kind == MemoryKind::sellout;
}

} // namespace

// Picks the judging method by piece. Anything not named goes to story(), which checks the piece
// again and leaves the plan alone if it is not one of its own.
void ShowPlanner::decide(ShowPlan& plan, const std::vector<Pet>& pets, const Household& household,
                         core::PCG32& rng) {
    shows::Judge judge(plan, pets, household, rng);
    const std::string& piece = plan.show.piece;
    if (piece == "quiz") judge.quiz();
    else if (piece == "charades") judge.charades();
    else if (piece == "match" || piece == "chairs" || piece == "hideSeek") judge.shuffledOrder();
    else if (piece == "race") judge.race();
    else if (piece == "tug") judge.tug();
    else if (piece == "contest") judge.contest();
    else if (piece == "mystery") judge.mystery();
    else if (piece == "awards") judge.awards();
    else judge.story();
}

// Finds the highest score among the given pets and draws one of those who share it. Pets without a
// score are passed over, and when none has one the result is empty. Starting from no top rather
// than 0 lets negative scores win too.
std::optional<core::Uuid> ShowPlanner::leader(const std::map<core::Uuid, int>& scores,
                                              const std::vector<core::Uuid>& among, core::PCG32& rng) {
    std::optional<int> top;
    for (const core::Uuid& id : among)
        if (const auto found = scores.find(id); found != scores.end()) top = std::max(top.value_or(found->second), found->second);
    if (!top) return std::nullopt;
    std::vector<core::Uuid> candidates;
    std::ranges::copy_if(among, std::back_inserter(candidates), [&](const core::Uuid& id) {
        const auto found = scores.find(id);
        return found != scores.end() && found->second == *top;
    });
    return rng.pick(candidates);
}

// Counts only memories in which the pet is the first actor, so a victim or helper listed later is
// not blamed. On day 20 the memories from day 13 onward count.
int ShowPlanner::troubleCount(const core::Uuid& pet, const Household& household) {
    return static_cast<int>(std::ranges::count_if(household.memories, [&](const Memory& m) {
        return isTrouble(m.kind) && !m.actors.empty() && m.actors.front() == pet && m.day >= household.day - kTroubleDays;
    }));
}

// Used both to draw contestants and to score them, so a pet likely to be cast also tends to do
// well. Variants not named, the band among them, get the last pair.
std::vector<std::string> ShowPlanner::contestTraits(std::string_view variant) {
    if (variant == "cook" || variant == "bake" || variant == "flip" || variant == "pizza")
        return {"foodie", "competitive", "proud"};
    if (variant == "sing" || variant == "beatbox") return {"loud", "dramatic"};
    if (variant == "dance" || variant == "runway") return {"playful", "proud", "dramatic"};
    if (variant == "throw" || variant == "drop" || variant == "stack") return {"curious", "competitive", "oddball"};
    return {"competitive", "playful"};
}

namespace shows {
namespace {

std::string contestItemKey(std::string_view variant) {
    if (variant == "cook") return "dishes";
    if (variant == "bake") return "cakes";
    if (variant == "sing") return "songs";
    if (variant == "pizza") return "pizzas";
    return "items";
}

std::string storyItemKey(std::string_view piece) {
    static const std::map<std::string_view, std::string> keys{
        {"journey", "stops"}, {"science", "demos"}, {"documentary", "scenes"}, {"calm", "items"},
        {"silent", "cards"},  {"heist", "steps"},   {"news", "finally"},       {"giant", "riddles"},
        {"highlights", "calls"}};
    const auto found = keys.find(piece);
    return found == keys.end() ? "items" : found->second;
}

// The conductor and dominoes are judged here as well, although casting handles them apart from the
// stories.
bool isStory(std::string_view piece) {
    static constexpr std::string_view stories[] = {"conductor", "launch", "journey", "heist",      "silent", "science",
                                                   "documentary", "calm", "giant",   "highlights", "news",   "dominoes"};
    return std::ranges::find(stories, piece) != std::end(stories);
}

// The story piece's role whose holder wins it.
std::optional<std::string_view> storyWinnerRole(std::string_view piece) {
    if (piece == "giant") return "little";
    if (piece == "launch") return "astronaut";
    if (piece == "heist") return "mastermind";
    return std::nullopt;
}

bool hasTrait(const Pet* pet, std::string_view trait) {
    return pet != nullptr && std::ranges::find(pet->traits, trait) != pet->traits.end();
}

} // namespace

// pets_ points into the caller's vector and cast_ refers to it, so that vector must stay put for
// as long as the judge is used.
Judge::Judge(ShowPlan& plan, const std::vector<Pet>& pets, const Household& household, core::PCG32& rng)
    : plan_(plan), cast_(pets), household_(household), rng_(rng) {
    for (const Pet& pet : pets) pets_.emplace(pet.id, &pet);
}

// The texts may be stored as objects or as plain strings; whichever list is longer sets the count,
// and a key with neither gives 0.
std::size_t Judge::items(std::string_view key) const {
    return std::max(plan_.show.objects(key).size(), plan_.show.strings(key).size());
}

std::vector<int> Judge::shuffledIndexes(std::size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return rng_.shuffled(std::move(indexes));
}

void Judge::pickItems(std::string_view key, std::size_t count) {
    const std::size_t n = items(key);
    if (n == 0) return;
    std::vector<int> positions = shuffledIndexes(n);
    // Asking for more than there is gives each position once, never a repeat.
    positions.resize(std::min(count, n));
    plan_.picks = std::move(positions);
}

int Judge::traitCount(const core::Uuid& pet, const std::vector<std::string>& traits) const {
    const auto found = pets_.find(pet);
    if (found == pets_.end()) return 0;
    return static_cast<int>(std::ranges::count_if(traits, [&](const std::string& t) { return hasTrait(found->second, t); }));
}

// 0.8 per favoured trait over 5.5, the judge's fondness and some luck, within 3 to 10; a tie at
// the top is broken by one draw so there is always one winner.
void Judge::scoreAll(const std::vector<core::Uuid>& ids) {
    const std::vector<std::string> favoured = ShowPlanner::contestTraits(plan_.show.variant.value_or(""));
    // A contest with fewer than three pets has no judge, and then fondness adds nothing.
    const std::optional<core::Uuid> judge = plan_.role("judge");
    for (const core::Uuid& id : ids) {
        const Relationship* fondness = judge ? household_.relationship(*judge, id) : nullptr;
        const double a = fondness != nullptr ? fondness->affinity / 40 : 0;
        const double noise = -2 + 4.5 * rng_.unit();
        // Two favoured traits, an affinity of 40 and a draw of 0.5 give 1.6 + 5.5 + 1 + 0.25 =
        // 8.35, which rounds to 8.
        const double score = std::round(0.8 * traitCount(id, favoured) + 5.5 + a + noise);
        plan_.scores[id] = static_cast<int>(std::clamp(score, 3.0, 10.0));
    }
    if (plan_.scores.empty()) return;
    const int top = std::ranges::max(plan_.scores | std::views::values);
    std::vector<core::Uuid> tied;
    for (const auto& [id, score] : plan_.scores)
        if (score == top) tied.push_back(id);
    if (tied.size() >= 2) {
        // Sorting by text gives the draw a fixed order to choose from, so the same generator state
        // always picks the same pet.
        std::ranges::sort(tied, {}, &core::Uuid::text);
        const core::Uuid kept = *rng_.pick(tied);
        // The others drop one point, so the shown scores agree with the winner: three pets on 8
        // become one 8 and two 7s.
        for (const core::Uuid& id : tied)
            if (id != kept) plan_.scores[id] = top - 1;
        plan_.winners = {kept};
    } else {
        plan_.winners = {tied.front()};
    }
}

void Judge::tallyWinner(const std::map<core::Uuid, int>& tally) {
    plan_.scores = tally;
    if (const auto best = ShowPlanner::leader(tally, plan_.contestants, rng_)) plan_.winners = {*best};
}

// Stores a random order of contestant positions; the last one in it wins. For rolls of 2, 0, 1
// that is contestants[1].
void Judge::shuffledOrder() {
    plan_.rolls = shuffledIndexes(plan_.contestants.size());
    if (!plan_.rolls.empty()) plan_.winners = {plan_.contestants[static_cast<std::size_t>(plan_.rolls.back())]};
}

// About half the events are run as legs in a short show, every one in a full show.
void Judge::race() {
    // Supplies a winner for the case where no leg is run; its rolls are cleared below, and the
    // tally replaces the winner as soon as a leg has been won.
    shuffledOrder();
    const int events = static_cast<int>(plan_.show.ids("events").size());
    // Ten events give 11 / 2 + 1 = 6 legs in a short show and four give 3. With no events a short
    // show still runs one leg, while a full one runs none.
    const int legs = plan_.full ? events : std::min(std::max(1, (events + 1) / 2 + 1), std::max(events, 1));
    plan_.picks.clear();
    plan_.rolls.clear();
    std::map<core::Uuid, int> tally;
    for (int leg = 0; leg < legs; ++leg) {
        plan_.picks.push_back(leg);
        const std::vector<int> order = shuffledIndexes(plan_.contestants.size());
        // The leg orders are laid end to end, so leg n starts at n times the number of
        // contestants. Here the first position wins the leg, unlike in shuffledOrder.
        plan_.rolls.insert(plan_.rolls.end(), order.begin(), order.end());
        if (!order.empty()) ++tally[plan_.contestants[static_cast<std::size_t>(order.front())]];
    }
    plan_.scores = tally;
    if (const auto best = ShowPlanner::leader(tally, plan_.contestants, rng_)) plan_.winners = {*best};
}

// A member counts 1, or 1.5 when competitive, and luck is added once per team. Two competitive
// pets therefore start level with three others, at 3. The whole strongest team wins.
void Judge::tug() {
    std::optional<std::size_t> strongest;
    double best = 0;
    for (std::size_t t = 0; t < plan_.teams.size(); ++t) {
        double strength = 0;
        for (const core::Uuid& member : plan_.teams[t])
            strength += 1 + (hasTrait(pets_.contains(member) ? pets_.at(member) : nullptr, "competitive") ? 0.5 : 0);
        strength += 1.5 * rng_.unit();
        // The first team is taken whatever its strength; after that only a greater one replaces
        // it, so the earlier team keeps a tie.
        if (!strongest || strength > best) {
            strongest = t;
            best = strength;
        }
    }
    if (strongest) plan_.winners = plan_.teams[*strongest];
    plan_.rolls.clear();
    // Six steps of -1, 0 or 1, drawn apart from the result above.
    for (int i = 0; i < 6; ++i) plan_.rolls.push_back(static_cast<int>(rng_.next32() % 3) - 1);
}

void Judge::contest() {
    const std::string variant = plan_.show.variant.value_or("");
    if (variant == "band") {
        pickItems("bands", plan_.teams.size());
        std::vector<core::Uuid> heads;
        // Each band is scored through its first member alone, so that pet's traits and standing
        // with the judge speak for the team.
        for (const auto& team : plan_.teams)
            if (!team.empty()) heads.push_back(team.front());
        scoreAll(heads);
        if (const auto best = plan_.winner()) {
            // The winner came from the heads, so a team that starts with it is always found; its
            // whole team then becomes the winners.
            const auto team = std::ranges::find_if(plan_.teams, [&](const auto& t) { return !t.empty() && t.front() == *best; });
            plan_.winners = *team;
        }
        return;
    }
    const int count = static_cast<int>(plan_.contestants.size());
    pickItems(contestItemKey(variant), plan_.contestants.size());
    scoreAll(plan_.contestants);
    // A position among the contestants or -1, and just -1 when there are none.
    plan_.rolls = {count == 0 ? -1 : rng_.intIn(-1, count - 1)};
}

void Judge::story() {
    const std::string& piece = plan_.show.piece;
    if (!isStory(piece)) return;
    const std::size_t n = items(storyItemKey(piece));
    if (n > 0) {
        std::vector<int> positions = shuffledIndexes(n);
        // A short show keeps about six in ten of the items but never fewer than one: 7 * 0.6 = 4.2
        // keeps 4, and a single item is kept.
        if (!plan_.full) positions.resize(std::max<std::size_t>(1, static_cast<std::size_t>(std::round(static_cast<double>(n) * 0.6))));
        plan_.picks = std::move(positions);
    }
    plan_.rolls.clear();
    // Eight spare draws from 0 to 99, made for each story piece whether or not it has items.
    for (int i = 0; i < 8; ++i) plan_.rolls.push_back(static_cast<int>(rng_.next32() % 100));
    // Only three pieces name a winning role; the others leave the winners as they were.
    if (const auto role = storyWinnerRole(piece))
        if (const auto holder = plan_.role(*role)) plan_.winners = {*holder};
}

void Judge::mystery() {
    if (plan_.show.variant == "court") {
        pickItems("cases", 1);
        // A draw of 0.7 or more gives 1, about three times in ten. The court variant names no
        // winner.
        plan_.rolls = {rng_.unit() >= 0.7 ? 1 : 0};
        return;
    }
    pickItems("treats", 1);
    const std::optional<core::Uuid> detective = plan_.role("detective");
    std::optional<core::Uuid> culprit;
    // Now and then the detective is the culprit. The draw is made only when there is a detective.
    if (detective && rng_.unit() < 0.12) {
        culprit = detective;
    } else {
        std::vector<std::pair<core::Uuid, double>> weights;
        for (const core::Uuid& id : plan_.contestants)
            weights.emplace_back(id, 1 + 1.5 * traitCount(id, {"sneaky", "foodie"}));
        culprit = rng_.weighted(weights);
    }
    // The culprit's role is added to the place the pet already has, so one pet can stand under two
    // entries of the plan.
    if (culprit) plan_.roles["culprit"] = *culprit;
    // At least one position is made even when there are no alibi texts. With fewer alibis than
    // contestants the list of rolls is shorter than the list of contestants.
    std::vector<int> alibis = shuffledIndexes(std::max<std::size_t>(1, plan_.show.strings("alibiSays").size()));
    alibis.resize(std::min(alibis.size(), plan_.contestants.size()));
    plan_.rolls = std::move(alibis);
    if (!detective) return;
    // The detective wins unless it is the culprit itself, in which case nobody is named here.
    if (plan_.role("culprit") != detective) plan_.winners = {*detective};
}

// Sums what the rest of the cast feels for this pet. Missing relationships count as 0, and pets
// outside the cast have no say.
double Judge::incoming(const core::Uuid& pet) const {
    double sum = 0;
    for (const Pet& other : cast_)
        if (other.id != pet)
            if (const Relationship* r = household_.relationship(other.id, pet)) sum += r->affinity;
    return sum;
}

// Awards go to the best liked, the most troublesome and the first pets with each category's traits.
void Judge::awards() {
    plan_.rolls.clear();
    plan_.picks.clear();
    std::map<std::string, core::Uuid> awarded;
    // Only a strictly better score replaces the best, so the pet earlier in the cast wins a tie.
    // An empty cast gives nothing.
    const auto firstBest = [&](auto score) -> std::optional<std::pair<core::Uuid, double>> {
        std::optional<std::pair<core::Uuid, double>> best;
        for (const Pet& pet : cast_)
            if (const double s = score(pet.id); !best || s > best->second) best = std::pair{pet.id, s};
        return best;
    };
    if (const auto liked = firstBest([&](const core::Uuid& id) { return incoming(id); })) awarded["mostLiked"] = liked->first;
    const auto trouble = firstBest([&](const core::Uuid& id) { return ShowPlanner::troubleCount(id, household_); });
    // Without this limit a well-behaved cast would still name its first pet the troublemaker, with
    // a count of 0.
    if (trouble && trouble->second >= 1) awarded["troublemaker"] = trouble->first;

    static const std::pair<std::string_view, std::vector<std::string_view>> categories[] = {
        {"napper", {"sleepy", "chill"}},       {"drama", {"dramatic", "loud"}},
        {"snacker", {"foodie"}},               {"explorer", {"curious", "oddball"}},
        {"friend", {"friendly", "loyal", "peacemaker"}}, {"dancer", {"playful"}}};
    for (const auto& [category, traits] : categories) {
        // The traits go in order of preference: a sleepy pet anywhere in the cast is the napper
        // before any chill one is considered.
        for (const std::string_view trait : traits) {
            const auto holder = std::ranges::find_if(cast_, [&](const Pet& p) { return hasTrait(&p, trait); });
            if (holder == cast_.end()) continue;
            awarded[std::string(category)] = holder->id;
            break;
        }
    }
    std::vector<core::Uuid> winners;
    for (const auto& [category, pet] : awarded) {
        plan_.roles.emplace("award." + category, pet);
        // A pet may hold several awards, each under its own role, but is listed once among the
        // winners.
        if (std::ranges::find(winners, pet) == winners.end()) winners.push_back(pet);
    }
    std::ranges::sort(winners, {}, &core::Uuid::text);
    plan_.winners = std::move(winners);
}

} // namespace shows
} // namespace kobble::brain
