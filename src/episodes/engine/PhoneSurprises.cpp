/*
 * Collects what the pets' phones offer: chats, messages, calls, unblocking, a due fame or apology,
 * and the tax scenes. Pair and trio scenes gather weighted casts and pass them to `offerByMean`,
 * while a due scene sets its own high weight and has a single cast. With phones switched off or
 * fewer than two phone pets there are no candidates, tax scenes included.
 */
#include "brain/phones/Phones.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <algorithm>

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kLeftOnRead[]{"friendly", "jealous", "anxious"};
constexpr std::string_view kShyCallee[]{"independent", "shy", "sleepy"};
constexpr std::string_view kEagerCaller[]{"friendly", "loud", "anxious"};
constexpr std::string_view kWrongChat[]{"anxious", "loud", "dramatic", "oddball"};
// A pet's due fame or apology comes before anything else the phones offer.
constexpr double kDueSceneWeight = 4;

// The other phone pet who likes `of` best; of two alike, the earlier.
std::optional<brain::Pet> bestFriend(const brain::Brain& brain, const std::vector<brain::Pet>& others, const brain::Pet& of,
                                     const std::optional<core::Uuid>& besides = std::nullopt) {
    std::optional<brain::Pet> best;
    // The strict comparison keeps the earlier of two equals. An empty `besides` equals no id and
    // so excludes nobody; the result is empty when no pet is left to choose from.
    for (const brain::Pet& pet : others)
        if (pet.id != besides && (!best || affinity(brain, pet, of) > affinity(brain, *best, of))) best = pet;
    return best;
}

} // namespace

PhoneSurprises::PhoneSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::phones::phoneZida(brain), std::move(weight)) {}

std::vector<Candidate> PhoneSurprises::candidates() const {
    if (brain_.household.petPhones == false || pets_.size() < 2) return {};
    std::vector<Candidate> out;
    pairs(out);
    wrongChats(out);
    dueScene(out, "phone.viral", brain::phones::viralScenePet(brain_), true);
    dueScene(out, "phone.apology", brain::phones::apologyScenePet(brain_), false);
    // The tax family is built for this one call with the same weight function, and its candidates
    // are moved to the end of the list.
    auto tax = TaxSurprises(brain_, weight_).candidates();
    out.insert(out.end(), std::make_move_iterator(tax.begin()), std::make_move_iterator(tax.end()));
    return out;
}

void PhoneSurprises::pairs(std::vector<Candidate>& out) const {
    Casts reads, warm, cold, yes, no, unblocks;
    // Runs over ordered pairs, so a pet calling another and being called by it are separate casts
    // with their own weights.
    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            if (b.id == a.id) continue;
            if (brain::phones::canLeaveOnRead(brain_, a.id, b.id)) reads.emplace_back(roles(a, b), boost(a, kLeftOnRead, 1.4));
            const brain::Relationship* ab = relation(brain_, a, b);
            const bool blocked = brain::phones::isBlocked(brain_, a.id, b.id);
            if (ab && ab->crush && !blocked) {
                // The chance of a warm answer rests on how `b` likes `a`: at 15 it is 25 / 50 =
                // 0.5, at 30 it is 0.8 with 0.2 left for the cold one. The clamp keeps both
                // outcomes possible, even for a very fond or hostile `b`.
                const double p = std::clamp((affinity(brain_, b, a) + 10) / 50, 0.1, 0.9);
                warm.emplace_back(roles(a, b), p);
                cold.emplace_back(roles(a, b), 1 - p);
            }
            if (ab && ab->affinity >= 10 && !blocked) {
                // The caller must like the callee by at least 10, but the answer depends on the
                // callee's liking: at 10 it is 35 / 70 = 0.5. The bounds apply before the callee's
                // trait factor. `yes` and `no` share out the caller's weight `m` between them.
                const double raw = (affinity(brain_, b, a) + 25) / 70;
                const double q = (raw < 0.1 ? 0.1 : std::min(raw, 0.95)) * boost(b, kShyCallee, 0.6);
                const double m = boost(a, kEagerCaller, 1.5);
                yes.emplace_back(roles(a, b), q * m);
                no.emplace_back(roles(a, b), (1 - q) * m);
            }
            if (brain::phones::canUnblock(brain_, a.id, b.id)) unblocks.emplace_back(roles(a, b), 1);
        }
    offerByMean(out, "chat.read", std::move(reads), weight_);
    offerByMean(out, "phone.dm.warm", std::move(warm), weight_);
    offerByMean(out, "phone.dm.cold", std::move(cold), weight_);
    offerByMean(out, "phone.call.yes", std::move(yes), weight_);
    offerByMean(out, "phone.call.no", std::move(no), weight_);
    offerByMean(out, "phone.unblock", std::move(unblocks), weight_, 2);
}

void PhoneSurprises::wrongChats(std::vector<Candidate>& out) const {
    if (pets_.size() < 3) return;
    Casts casts;
    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            const brain::Relationship* ab = relation(brain_, a, b);
            // Needs an existing relationship of 10 or more; unlike elsewhere, a missing one is not
            // read as 0 but rules the pair out.
            if (b.id == a.id || !ab || ab->affinity < 10) continue;
            for (const brain::Pet& c : pets_)
                if (c.id != a.id && c.id != b.id && brain::phones::canSendWrongChat(brain_, a.id, b.id, c.id))
                    casts.emplace_back(roles(a, b, c), boost(a, kWrongChat, 1.8));
        }
    offerByMean(out, "chat.wrong", std::move(casts), weight_);
}

// The viral pet's two best friends watch its fame; the apologising pet's first two company.
void PhoneSurprises::dueScene(std::vector<Candidate>& out, const std::string& type, const std::optional<core::Uuid>& due,
                              bool byAffection) const {
    // An empty `due` matches no pet, and a due pet that is not among the phone pets gets no scene
    // either.
    const auto pet = std::ranges::find(pets_, due, &brain::Pet::id);
    if (!due || pet == pets_.end()) return;
    std::vector<brain::Pet> others;
    std::ranges::copy_if(pets_, std::back_inserter(others), [&](const brain::Pet& p) { return p.id != *due; });
    if (others.empty()) return;
    const brain::Pet b = byAffection ? *bestFriend(brain_, others, *pet) : others[0];
    Roles cast{{"a", *due}, {"b", b.id}};
    // Two others are needed here: leaving out `b` then still leaves a pet, so the result of
    // `bestFriend` can be dereferenced.
    if (others.size() >= 2) cast["c"] = byAffection ? bestFriend(brain_, others, *pet, b.id)->id : others[1].id;
    // The type's own weight can raise this but not lower it: 0.5 still gives 4, and 2 gives 8.
    // Even a weight of zero does not hold back a due scene.
    out.push_back({.type = type, .weight = kDueSceneWeight * std::max(1.0, weight_(type)), .options = {{cast, 1.0}}});
}

} // namespace kobble::episodes
