#include "brain/phones/Phones.hpp"
#include "episodes/engine/SurpriseCasting.hpp"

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
    for (const brain::Pet& pet : others)
        if (pet.id != besides && (!best || affinity(brain, pet, of) > affinity(brain, *best, of))) best = pet;
    return best;
}

void phonePairs(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
           const SurpriseDirector::Weight& weight) {
    Casts reads, warm, cold, yes, no, unblocks;
    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            if (b.id == a.id) continue;
            if (brain::phones::canLeaveOnRead(brain, a.id, b.id)) reads.emplace_back(roles(a, b), boost(a, kLeftOnRead, 1.4));
            const brain::Relationship* ab = relation(brain, a, b);
            const bool blocked = brain::phones::isBlocked(brain, a.id, b.id);
            if (ab && ab->crush && !blocked) {
                const double p = std::clamp((affinity(brain, b, a) + 10) / 50, 0.1, 0.9);
                warm.emplace_back(roles(a, b), p);
                cold.emplace_back(roles(a, b), 1 - p);
            }
            if (ab && ab->affinity >= 10 && !blocked) {
                const double raw = (affinity(brain, b, a) + 25) / 70;
                const double q = (raw < 0.1 ? 0.1 : std::min(raw, 0.95)) * boost(b, kShyCallee, 0.6);
                const double m = boost(a, kEagerCaller, 1.5);
                yes.emplace_back(roles(a, b), q * m);
                no.emplace_back(roles(a, b), (1 - q) * m);
            }
            if (brain::phones::canUnblock(brain, a.id, b.id)) unblocks.emplace_back(roles(a, b), 1);
        }
    offerByMean(out, "chat.read", std::move(reads), weight);
    offerByMean(out, "phone.dm.warm", std::move(warm), weight);
    offerByMean(out, "phone.dm.cold", std::move(cold), weight);
    offerByMean(out, "phone.call.yes", std::move(yes), weight);
    offerByMean(out, "phone.call.no", std::move(no), weight);
    offerByMean(out, "phone.unblock", std::move(unblocks), weight, 2);
}

void wrongChats(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
                const SurpriseDirector::Weight& weight) {
    if (pets.size() < 3) return;
    Casts casts;
    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            const brain::Relationship* ab = relation(brain, a, b);
            if (b.id == a.id || !ab || ab->affinity < 10) continue;
            for (const brain::Pet& c : pets)
                if (c.id != a.id && c.id != b.id && brain::phones::canSendWrongChat(brain, a.id, b.id, c.id))
                    casts.emplace_back(roles(a, b, c), boost(a, kWrongChat, 1.8));
        }
    offerByMean(out, "chat.wrong", std::move(casts), weight);
}

// The viral pet's two best friends watch its fame; the apologising pet's first two company.
void dueScene(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
              const SurpriseDirector::Weight& weight, const std::string& type, const std::optional<core::Uuid>& due,
              bool byAffection) {
    const auto pet = std::ranges::find(pets, due, &brain::Pet::id);
    if (!due || pet == pets.end()) return;
    std::vector<brain::Pet> others;
    std::ranges::copy_if(pets, std::back_inserter(others), [&](const brain::Pet& p) { return p.id != *due; });
    if (others.empty()) return;
    const brain::Pet b = byAffection ? *bestFriend(brain, others, *pet) : others[0];
    Roles cast{{"a", *due}, {"b", b.id}};
    if (others.size() >= 2) cast["c"] = byAffection ? bestFriend(brain, others, *pet, b.id)->id : others[1].id;
    out.push_back({.type = type, .weight = kDueSceneWeight * std::max(1.0, weight(type)), .options = {{cast, 1.0}}});
}

} // namespace

std::vector<Candidate> SurpriseDirector::phoneCandidates(const brain::Brain& brain, const Weight& weight) {
    if (brain.household.petPhones == false) return {};
    const std::vector<brain::Pet> pets = brain::phones::phoneZida(brain);
    if (pets.size() < 2) return {};
    std::vector<Candidate> out;
    phonePairs(brain, pets, out, weight);
    wrongChats(brain, pets, out, weight);
    dueScene(brain, pets, out, weight, "phone.viral", brain::phones::viralScenePet(brain), true);
    dueScene(brain, pets, out, weight, "phone.apology", brain::phones::apologyScenePet(brain), false);
    auto tax = taxCandidates(brain, weight);
    out.insert(out.end(), std::make_move_iterator(tax.begin()), std::make_move_iterator(tax.end()));
    return out;
}

} // namespace kobble::episodes
