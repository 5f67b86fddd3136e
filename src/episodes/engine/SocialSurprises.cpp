#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "episodes/engine/SurpriseCasting.hpp"

#include <algorithm>
#include <numeric>

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kBonders[]{"friendly", "loud", "curious"};
constexpr std::string_view kFallers[]{"moody", "judgy", "holdsGrudges", "competitive"};
constexpr std::string_view kGivers[]{"friendly", "loyal", "peacemaker"};
constexpr std::string_view kSellers[]{"sneaky", "dramatic", "loud"};
constexpr std::string_view kPlayers[]{"playful"};
constexpr std::string_view kGossips[]{"loud", "dramatic", "sneaky", "friendly"};
constexpr std::string_view kCaperLeaders[]{"sneaky", "playful", "loud", "competitive", "oddball", "dramatic"};
constexpr std::string_view kCaperPartners[]{"sneaky", "playful", "loud", "oddball"};
constexpr std::string_view kMediators[]{"peacemaker", "friendly", "loyal"};
constexpr std::string_view kSnubbers[]{"independent", "judgy", "proud"};

bool sameCrew(const brain::Brain& brain, const brain::Pet& a, const brain::Pet& b) {
    const auto of = brain::group::crew(brain, a.id);
    const auto other = brain::group::crew(brain, b.id);
    return of && other && of->id == other->id;
}

void chatPairs(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
           const SurpriseDirector::Weight& weight) {
    Casts bonds, fallouts, gifts;
    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            if (a.id == b.id) continue;
            const double x = affinity(brain, a, b);
            bonds.emplace_back(roles(a, b), std::max(0.2, (x + 60) / 100) * boost(a, kBonders, 1.5));
            if (x < 25) fallouts.emplace_back(roles(a, b), boost(a, kFallers, 1.8));
            const brain::Relationship* found = relation(brain, a, b);
            if (x >= 10 || (found && found->crush)) gifts.emplace_back(roles(a, b), boost(a, kGivers, 1.8));
        }
    offer(out, "chat.bond", std::move(bonds), weight);
    offer(out, "chat.fallout", std::move(fallouts), weight);
    offer(out, "chat.gift", std::move(gifts), weight);
}

// Three pets or more: sellouts, gossip, capers, peace talks and play.
void trios(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
           const SurpriseDirector::Weight& weight) {
    Casts sellouts, plays, gossip, capers, yes, no;
    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            if (b.id == a.id) continue;
            const brain::Relationship* ab = relation(brain, a, b);
            const brain::Relationship* ba = relation(brain, b, a);
            for (const brain::Pet& c : pets) {
                if (c.id == a.id || c.id == b.id) continue;
                if (!ab || ab->affinity >= 0) sellouts.emplace_back(roles(a, b, c), boost(a, kSellers, 2.0));
                const brain::Relationship* ca = relation(brain, c, a);
                if (ab && ba && ab->affinity >= 15 && ba->affinity >= 15 && (!ca || ca->affinity >= -10) &&
                    !sameCrew(brain, a, b))
                    plays.emplace_back(roles(a, b, c), boost(a, kPlayers, 1.6));
            }
        }
    offer(out, "chat.sellout", std::move(sellouts), weight);

    for (const brain::Pet& a : pets)
        for (const brain::Pet& b : pets) {
            if (b.id == a.id) continue;
            const brain::Relationship* ab = relation(brain, a, b);
            if (ab && ab->affinity < 0) continue;
            for (const brain::Pet& c : pets)
                if (c.id != a.id && c.id != b.id && brain::phones::canGossip(brain, a.id, b.id, c.id))
                    gossip.emplace_back(roles(a, b, c),
                                        std::max(0.3, (affinity(brain, a, b) + 60) / 100) * boost(a, kGossips, 1.8));
        }
    offer(out, "chat.gossip", std::move(gossip), weight);

    std::vector<double> chances;
    for (std::size_t i = 0; i < pets.size(); ++i)
        for (std::size_t j = 0; j < pets.size(); ++j) {
            if (i == j) continue;
            const brain::Pet& a = pets[i];
            const brain::Pet& b = pets[j];
            for (const brain::Pet& c : pets) {
                if (c.id == a.id || c.id == b.id) continue;
                if (brain::group::canCaper(brain, a.id, b.id, c.id))
                    capers.emplace_back(roles(a, b, c), boost(a, kCaperLeaders, 2.0) * boost(b, kCaperPartners, 1.5));
                if (i < j && brain::group::canBroker(brain, c.id, a.id, b.id)) {
                    const double p = brain::group::peaceChance(brain, c.id, a.id, b.id);
                    const double m = boost(c, kMediators, 1.8);
                    yes.emplace_back(roles(a, b, c), p * m);
                    no.emplace_back(roles(a, b, c), (1 - p) * m);
                    chances.push_back(p);
                }
            }
        }
    offer(out, "team.caper", std::move(capers), weight);
    if (!chances.empty()) {
        const double mean = std::accumulate(chances.begin(), chances.end(), 0.0) / static_cast<double>(chances.size());
        out.push_back({.type = "peace.talks.yes", .weight = weight("peace.talks.yes") * mean, .options = std::move(yes)});
        out.push_back({.type = "peace.talks.no", .weight = (1 - mean) * weight("peace.talks.no"), .options = std::move(no)});
    }
    offer(out, "play.together", std::move(plays), weight);
}

void crewForming(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
                 const SurpriseDirector::Weight& weight) {
    const auto& crews = brain::group::crews(brain);
    std::vector<brain::Pet> loners;
    std::ranges::copy_if(pets, std::back_inserter(loners),
                         [&](const brain::Pet& pet) { return !brain::group::crew(brain, pet.id); });
    int lastFormed = -100;
    for (const brain::Crew& crew : crews) lastFormed = std::max(lastFormed, crew.formedDay);
    if (crews.size() > 2 || loners.size() < 2 || brain.household.day - lastFormed < 5) return;
    Casts forms;
    const auto likes = [&](const brain::Pet& x, const brain::Pet& y, double at) {
        const brain::Relationship* found = relation(brain, x, y);
        return found && found->affinity >= at;
    };
    for (std::size_t i = 0; i < loners.size(); ++i)
        for (std::size_t j = i + 1; j < loners.size(); ++j) {
            const brain::Pet& a = loners[i];
            const brain::Pet& b = loners[j];
            if (!likes(a, b, 30) || !likes(b, a, 30)) continue;
            forms.emplace_back(roles(a, b), 1.0);
            for (const brain::Pet& c : loners)
                if (c.id != a.id && c.id != b.id && affinity(brain, a, c) >= 25 && affinity(brain, c, a) >= 25 &&
                    affinity(brain, b, c) >= 25 && affinity(brain, c, b) >= 25)
                    forms.emplace_back(roles(a, b, c), 1.5);
        }
    offer(out, "crew.form", std::move(forms), weight);
}

void crewLife(const brain::Brain& brain, const std::vector<brain::Pet>& pets, std::vector<Candidate>& out,
              const SurpriseDirector::Weight& weight) {
    Casts hangs, quits, recruits, snubs;
    for (const brain::Crew& crew : brain::group::crews(brain)) {
        std::vector<brain::Pet> inside, outside;
        for (const brain::Pet& pet : pets)
            (std::ranges::find(crew.members, pet.id) != crew.members.end() ? inside : outside).push_back(pet);
        if (inside.size() < 2) continue;
        for (const brain::Pet& m : inside) {
            for (const brain::Pet& n : inside) {
                if (n.id == m.id) continue;
                const auto warm = std::ranges::find_if(outside, [&](const brain::Pet& o) {
                    const brain::Relationship* found = relation(brain, o, m);
                    return !found || found->affinity >= -10;
                });
                if (warm != outside.end())
                    hangs.emplace_back(roles(m, n, *warm), 1.0);
                else
                    hangs.emplace_back(roles(m, n), 0.5);
                if (brain::group::crewWarmth(brain, m.id, crew) <= -10) quits.emplace_back(roles(m, n), 1.0);
            }
            if (crew.members.size() > 3) continue;
            for (const brain::Pet& o : outside) {
                const brain::Relationship* toward = relation(brain, m, o);
                if (brain::group::crew(brain, o.id) || !toward || toward->affinity < 20) continue;
                const double back = affinity(brain, o, m);
                recruits.emplace_back(roles(m, o), std::max(0.1, (back + 20) / 60));
                snubs.emplace_back(roles(m, o), std::max(0.1, (40 - back) / 60) * boost(o, kSnubbers, 1.6));
            }
        }
    }
    offer(out, "crew.hang", std::move(hangs), weight);
    offer(out, "crew.quit", std::move(quits), weight);
    offer(out, "crew.recruit", std::move(recruits), weight);
    offer(out, "crew.snub", std::move(snubs), weight);
}

} // namespace

std::vector<Candidate> SurpriseDirector::socialCandidates(const brain::Brain& brain, const Weight& weight) {
    const std::vector<brain::Pet> pets = brain::justice::freeOutZida(brain);
    std::vector<Candidate> out;
    if (pets.size() < 2) return out;
    chatPairs(brain, pets, out, weight);
    if (pets.size() >= 3) trios(brain, pets, out, weight);
    crewForming(brain, pets, out, weight);
    crewLife(brain, pets, out, weight);
    return out;
}

} // namespace kobble::episodes
