// Casting a show: each role and contestant place is drawn from a shuffled pool, weighted toward
// the pets with the traits it wants; whoever is left watches.
#include "brain/group/shows/ShowPlanner.hpp"

#include "brain/pets/Pet.hpp"

#include <algorithm>
#include <functional>
#include <iterator>

namespace kobble::brain {
namespace {

using Traits = std::vector<std::string_view>;
using Bonus = std::function<double(const Pet&)>;

// The lower this is, the more closely a softmax draw follows the best weights; pets with no wanted
// trait still have a chance.
constexpr double kTemperature = 0.6;

// Counts how many wanted traits the pet has. The order of the wanted list makes no difference.
int wantedCount(const Pet& pet, const auto& wanted) {
    int count = 0;
    for (const auto& trait : wanted)
        count += std::ranges::find(pet.traits, trait) != pet.traits.end() ? 1 : 0;
    return count;
}

// Pets whose kind comes early in sizeOrder get more, in steps of a half. With six kinds the first
// gets 6 * 0.5 = 3.0 and the last 0.5; a kind not in the list gets a flat 2.0.
double sizeBonus(const Pet& pet) {
    const auto found = std::ranges::find(ShowPlanner::sizeOrder, pet.kind);
    if (found == ShowPlanner::sizeOrder.end()) return 2.0;
    return static_cast<double>(ShowPlanner::sizeOrder.size() - static_cast<std::size_t>(found - ShowPlanner::sizeOrder.begin())) * 0.5;
}

// Hands out places from one shrinking pool, writing them into the plan. Each draw removes its pet,
// so nobody gets two places here, and the order of calls decides who is served first when the cast
// is small. It keeps references to the plan, household and generator, which must outlive it.
class Casting {
public:
    Casting(ShowPlan& plan, std::vector<const Pet*> pool, const Household& household, core::PCG32& rng)
        : plan_(plan), pool_(std::move(pool)), household_(household), rng_(rng) {}

    std::size_t poolSize() const { return pool_.size(); }

    // Draws one pet, weighted by its matching traits plus the optional bonus, and removes it from
    // the pool. Returns null only when the pool is empty; that check must stay ahead of the draw,
    // whose result is dereferenced.
    const Pet* take(const auto& wanted, const Bonus& bonus = {}) {
        if (pool_.empty()) return nullptr;
        std::vector<std::pair<const Pet*, double>> weights;
        for (const Pet* pet : pool_)
            weights.emplace_back(pet, wantedCount(*pet, wanted) + (bonus ? bonus(*pet) : 0.0));
        const Pet* drawn = *rng_.softmax(weights, kTemperature);
        std::erase_if(pool_, [&](const Pet* p) { return p->id == drawn->id; });
        return drawn;
    }

    // Enters the drawn pet under the role's name; false when the pool was empty.
    bool role(const std::string& name, const Traits& wanted, const Bonus& bonus = {}) {
        const Pet* pet = take(wanted, bonus);
        if (pet != nullptr) plan_.roles[name] = pet->id;
        return pet != nullptr;
    }

    // Draws until upper places are filled or the pool runs dry, then reports whether lower was
    // reached. The places are stored even when it was not, so a caller that needs them must heed
    // the result; with a lower of 0 it always succeeds.
    bool contestants(std::size_t lower, std::size_t upper, const auto& wanted) {
        std::vector<core::Uuid> picked;
        while (picked.size() < upper) {
            const Pet* pet = take(wanted);
            if (pet == nullptr) break;
            picked.push_back(pet->id);
        }
        plan_.contestants = std::move(picked);
        return plan_.contestants.size() >= lower;
    }

    // Crews play together where a team is free for them; the rest fill the smallest teams.
    bool teams(std::size_t count, std::size_t lower, std::size_t upper) {
        std::vector<std::vector<core::Uuid>> teams(count);
        // A lasting empty list lets the loop bind to either list by reference, so the household's
        // crews are not copied.
        static const std::vector<Crew> noCrews;
        for (const Crew& crew : household_.crews ? *household_.crews : noCrews) {
            std::vector<const Pet*> members;
            // Only crew members still in the pool count, so one already cast as host or judge is
            // left out.
            std::ranges::copy_if(pool_, std::back_inserter(members), [&](const Pet* p) {
                return std::ranges::find(crew.members, p->id) != crew.members.end();
            });
            const auto empty = std::ranges::find_if(teams, &std::vector<core::Uuid>::empty);
            // A crew needs two free members and a wholly empty team; otherwise its members stay in
            // the pool and are spread out like the rest.
            if (members.size() < 2 || empty == teams.end()) continue;
            // With an upper of 2, a crew of three seats two members and the third stays in the
            // pool for another team or the audience.
            members.resize(std::min(members.size(), upper));
            for (const Pet* member : members) {
                empty->push_back(member->id);
                std::erase(pool_, member);
            }
        }
        // The pool was shuffled before casting, so taking its front is already random and no
        // traits are weighed. Once the smallest team is full they all are, and the remaining pets
        // watch.
        while (!pool_.empty() && !teams.empty()) {
            const auto smallest = std::ranges::min_element(teams, {}, &std::vector<core::Uuid>::size);
            if (smallest->size() >= upper) break;
            smallest->push_back(pool_.front()->id);
            pool_.erase(pool_.begin());
        }
        plan_.teams = std::move(teams);
        // One team below lower fails the whole split, though the teams are already in the plan.
        return std::ranges::all_of(plan_.teams, [&](const auto& team) { return team.size() >= lower; });
    }

    // Whoever is still in the pool, so it has to be asked for after the last place is drawn.
    std::vector<core::Uuid> audience() const {
        std::vector<core::Uuid> ids;
        for (const Pet* pet : pool_) ids.push_back(pet->id);
        return ids;
    }

    // Lets the piece functions ignore the result of role() for optional parts and check only the
    // needed ones at the end.
    bool has(std::string_view name) const { return plan_.roles.contains(std::string(name)); }

private:
    ShowPlan& plan_;
    std::vector<const Pet*> pool_;
    const Household& household_;
    core::PCG32& rng_;
};

Traits judgeTraits(std::string_view category) {
    if (category == "food") return {"foodie", "judgy", "proud"};
    if (category == "music") return {"judgy", "dramatic", "proud"};
    return {"judgy", "proud", "dramatic"};
}

// A contest has a judge only for three pets or more; then it must have one.
bool castContest(Casting& c, const ShowPlan& plan, std::string_view variant, std::size_t castSize) {
    if (castSize >= 3 && !c.role("judge", judgeTraits(plan.show.category))) return false;
    if (variant == "band") {
        // Read after the judge has left the pool. Five pets left make 5 / 2 = 2 teams, six make 3,
        // and three still make 2 because the count is raised to 4; more than six never make a
        // fourth team.
        const std::size_t left = c.poolSize();
        return c.teams(std::min<std::size_t>(3, std::max<std::size_t>(4, left) / 2), 1, 2);
    }
    return c.contestants(1, 4, ShowPlanner::contestTraits(variant));
}

// The host is drawn first, from the whole pool, so each variant needs at least one more pet. The
// survey needs two more, one for each team.
bool castQuiz(Casting& c, std::string_view variant) {
    if (!c.role("host", {"loud", "friendly", "dramatic"})) return false;
    if (variant == "survey") return c.teams(2, 1, 3);
    if (variant == "ladder") return c.contestants(1, 2, Traits{"curious", "competitive"});
    if (variant == "cards") return c.contestants(1, 1, Traits{"curious", "competitive"});
    return c.contestants(1, 3, Traits{"curious", "competitive", "loud"});
}

bool castMystery(Casting& c, std::string_view variant) {
    if (variant == "court") {
        // The defendant is drawn only once there is a judge, and both come before the lawyer and
        // the witness, who may be missing in a small cast.
        if (c.role("judge", {"judgy", "proud"})) c.role("defendant", {"sneaky", "foodie", "oddball"});
        c.role("lawyer", {"loud", "dramatic"});
        c.role("witness", {"curious", "anxious"});
        return c.has("judge") && c.has("defendant");
    }
    // No wanted traits means equal weights, so any pet is as likely a suspect as another. A
    // detective and two suspects make three pets the least for this variant.
    return c.role("detective", {"curious", "judgy"}) && c.contestants(2, 3, Traits{});
}

// Roles of the story and report pieces; the first named role is the one the plan needs.
bool castStory(Casting& c, std::string_view piece) {
    if (piece == "launch") {
        c.role("astronaut", {"curious", "playful"});
        c.role("commander", {"proud", "loud", "judgy"});
        c.contestants(0, 3, Traits{"friendly", "loyal"});
        return c.has("astronaut");
    }
    if (piece == "giant") {
        // The bonus adds to the trait count, so the pet's kind can outweigh its traits for this
        // role.
        c.role("little", {"shy", "anxious", "curious"}, sizeBonus);
        c.role("host", {"loud", "friendly"});
        return c.has("little");
    }
    if (piece == "journey") {
        c.role("captain", {"proud", "loud", "curious"});
        c.contestants(0, 3, Traits{"curious", "playful", "loyal"});
        return c.has("captain");
    }
    if (piece == "heist") {
        c.role("mastermind", {"sneaky", "proud", "dramatic"});
        c.role("guard", {"sleepy", "chill"});
        c.contestants(0, 2, Traits{"sneaky", "playful", "loyal"});
        return c.has("mastermind");
    }
    if (piece == "silent") {
        // The rescued pet comes before the rival, so a cast of two fills both roles this piece
        // cannot do without.
        if (c.role("hero", {"loyal", "friendly", "proud"})) c.role("rescued", {"anxious", "shy", "playful"});
        c.role("rival", {"sneaky", "dramatic", "proud"});
        return c.has("hero") && c.has("rescued");
    }
    if (piece == "science") {
        c.role("scientist", {"curious", "oddball"});
        c.role("assistant", {"playful", "loyal"});
        return c.has("scientist");
    }
    if (piece == "news") {
        c.role("anchor", {"loud", "proud", "dramatic"});
        c.role("weather", {"playful", "friendly"});
        c.role("reporter", {"curious", "loud"});
        return c.has("anchor");
    }
    if (piece == "highlights") {
        c.role("commentator", {"loud", "dramatic"});
        c.contestants(0, 2, Traits{"competitive", "playful"});
        return c.has("commentator");
    }
    if (piece == "documentary") {
        c.role("subject", {"curious", "oddball", "playful"});
        c.role("narrator", {"chill", "proud"});
        return c.has("subject");
    }
    if (piece == "calm") {
        c.role("leader", {"chill", "peacemaker", "friendly"});
        c.contestants(0, 4, Traits{});
        return c.has("leader");
    }
    // A piece without casting rules fails here, which makes plan() return nothing.
    return false;
}

// Returns whether the places the piece cannot do without were filled. castSize is the whole cast,
// not what is left in the pool, so its meaning does not change as pets are drawn.
bool castPiece(Casting& c, const ShowPlan& plan, std::string_view variant, std::size_t castSize) {
    const std::string& piece = plan.show.piece;
    if (piece == "quiz") return castQuiz(c, variant);
    if (piece == "charades")
        return c.role("actor", {"dramatic", "playful", "oddball"}) &&
               c.contestants(1, 3, Traits{"curious", "loud", "competitive"});
    if (piece == "match") {
        // The players are drawn before the commentator, so two pets are enough for a match; the
        // result is kept because the commentator is optional.
        const bool two = c.contestants(2, 2, Traits{"competitive", "curious", "proud"});
        c.role("commentator", {"loud", "dramatic", "judgy"});
        return two;
    }
    if (piece == "chairs")
        return c.role("host", {"loud", "playful"}) && c.contestants(2, 5, Traits{"playful", "competitive"});
    if (piece == "tug") return c.teams(2, 1, 3);
    if (piece == "race") {
        // With only two pets a host would leave one racer, short of the two required.
        if (castSize >= 3) c.role("host", {"loud", "dramatic"});
        return c.contestants(2, 5, Traits{"competitive", "playful"});
    }
    if (piece == "contest") return castContest(c, plan, variant, castSize);
    if (piece == "conductor")
        return c.role("conductor", {"proud", "dramatic", "loud"}) && c.contestants(1, 4, Traits{"playful", "loud"});
    if (piece == "mystery") return castMystery(c, variant);
    if (piece == "awards") return c.role("host", {"loud", "dramatic", "friendly"});
    if (piece == "hideSeek")
        return c.role("seeker", {"curious", "competitive"}) && c.contestants(1, 4, Traits{"sneaky", "shy", "playful"});
    if (piece == "dominoes") return c.contestants(1, 4, Traits{"curious", "oddball", "playful"});
    return castStory(c, piece);
}

} // namespace

// Casts the show, then judges it at once, so the returned plan already holds its outcome. Returns
// nothing when the cast is too small, the piece is unknown or a needed place stays empty; by the
// last of these, draws have already been taken from rng.
std::optional<ShowPlan> ShowPlanner::plan(const content::ShowDefinition& show, const std::vector<Pet>& cast,
                                          const Household& household, bool full, const ShowFacts& facts,
                                          core::PCG32& rng) {
    // minCast is tested for at least 1 first, so a negative value is never turned into a huge
    // unsigned number.
    if (cast.empty() || (show.minCast >= 1 && cast.size() < static_cast<std::size_t>(show.minCast)))
        return std::nullopt;
    if (!content::ShowPieces::all.contains(show.piece)) return std::nullopt;

    ShowPlan plan{.id = core::Uuid::random(), .show = show, .full = full, .facts = facts};
    // The high half is drawn in its own statement because the order of two calls within one
    // expression is not fixed, and the seed would then depend on the compiler.
    const std::uint64_t high = rng.next32();
    plan.seed = (high << 32) | rng.next32();

    std::vector<const Pet*> pool;
    // These pointers lead into the caller's cast, which must not change while casting runs.
    for (const Pet& pet : cast) pool.push_back(&pet);
    Casting casting(plan, rng.shuffled(std::move(pool)), household, rng);
    if (!castPiece(casting, plan, show.variant.value_or(""), cast.size())) return std::nullopt;
    plan.audience = casting.audience();
    // Judging reads the roles, contestants and teams, so it can only follow a finished casting.
    decide(plan, cast, household, rng);
    return plan;
}

} // namespace kobble::brain
