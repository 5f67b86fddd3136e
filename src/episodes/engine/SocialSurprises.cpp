/*
 * Works out which chats, capers, peace talks and crew events the free pets could have, and with
 * which casts. candidates() runs four collectors over pets_, and each appends to one shared list.
 * A collector walks pairs or trios in role order, weighs a cast by affinity and traits, then hands
 * the casts to offer(), which drops a type without casts. Nothing here changes the brain; the work
 * is reading and weighing.
 */
#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <algorithm>
#include <numeric>

namespace kobble::episodes {

using namespace casting;

namespace {

// These trait lists feed boost(), which multiplies once if the pet has at least one of them;
// having two does not boost twice.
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
    // Two pets without a crew do not count as crewmates, since both lookups must succeed before
    // the ids are compared.
    return of && other && of->id == other->id;
}

} // namespace

// The pets come from freeOutZida, the same source eligible() uses for its own casts. The brain is
// read before weight is moved into the base.
SocialSurprises::SocialSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::justice::freeOutZida(brain), std::move(weight)) {}

// Pairs are the smallest cast used here, so a lone pet yields nothing. Trios are skipped below
// three pets, where their innermost loops could find no third.
std::vector<Candidate> SocialSurprises::candidates() const {
    std::vector<Candidate> out;
    if (pets_.size() < 2) return out;
    chatPairs(out);
    if (pets_.size() >= 3) trios(out);
    crewForming(out);
    crewLife(out);
    return out;
}

// Walks ordered pairs, so two pets give two casts per type at most: who plays a matters, because
// the feelings and traits read are those of a.
void SocialSurprises::chatPairs(std::vector<Candidate>& out) const {
    Casts bonds, fallouts, gifts;
    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            if (a.id == b.id) continue;
            const double x = affinity(brain_, a, b);
            // Affinity 40 gives (40 + 60) / 100 = 1.0, or 1.5 with a bonding trait. At -60 the
            // formula reaches 0, and the floor of 0.2 keeps even enemies a small chance to bond.
            bonds.emplace_back(roles(a, b), std::max(0.2, (x + 60) / 100) * boost(a, kBonders, 1.5));
            // Strangers read as affinity 0, so they can fall out too. From 10 up to just below 25,
            // a pair is open to both a fallout and a gift.
            if (x < 25) fallouts.emplace_back(roles(a, b), boost(a, kFallers, 1.8));
            const brain::Relationship* found = relation(brain_, a, b);
            // A crush opens the way to a gift even when affinity is below 10.
            if (x >= 10 || (found && found->crush)) gifts.emplace_back(roles(a, b), boost(a, kGivers, 1.8));
        }
    offer(out, "chat.bond", std::move(bonds), weight_);
    offer(out, "chat.fallout", std::move(fallouts), weight_);
    offer(out, "chat.gift", std::move(gifts), weight_);
}

// Collects casts of three different pets in separate passes, because each type has its own rule
// for who may fill a, b and c. The plays gathered in the first pass are offered last, which sets
// their place in the list.
void SocialSurprises::trios(std::vector<Candidate>& out) const {
    Casts sellouts, plays, gossip, capers, yes, no;
    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            if (b.id == a.id) continue;
            const brain::Relationship* ab = relation(brain_, a, b);
            const brain::Relationship* ba = relation(brain_, b, a);
            for (const brain::Pet& c : pets_) {
                if (c.id == a.id || c.id == b.id) continue;
                // No relationship passes, as does affinity 0 or more; the third pet's feelings
                // play no part.
                if (!ab || ab->affinity >= 0) sellouts.emplace_back(roles(a, b, c), boost(a, kSellers, 2.0));
                const brain::Relationship* ca = relation(brain_, c, a);
                // Playing needs warmth of 15 in both directions between a and b, who must not
                // share a crew. The third pet may be a stranger to a, or dislike a down to -10.
                if (ab && ba && ab->affinity >= 15 && ba->affinity >= 15 && (!ca || ca->affinity >= -10) &&
                    !sameCrew(brain_, a, b))
                    plays.emplace_back(roles(a, b, c), boost(a, kPlayers, 1.6));
            }
        }
    offer(out, "chat.sellout", std::move(sellouts), weight_);

    for (const brain::Pet& a : pets_)
        for (const brain::Pet& b : pets_) {
            if (b.id == a.id) continue;
            const brain::Relationship* ab = relation(brain_, a, b);
            // Checked before the inner loop, so a pet that dislikes b skips all gossip with it.
            // Strangers go on, at affinity 0.
            if (ab && ab->affinity < 0) continue;
            for (const brain::Pet& c : pets_)
                if (c.id != a.id && c.id != b.id && brain::phones::canGossip(brain_, a.id, b.id, c.id))
                    gossip.emplace_back(roles(a, b, c),
                                        std::max(0.3, (affinity(brain_, a, b) + 60) / 100) * boost(a, kGossips, 1.8));
        }
    offer(out, "chat.gossip", std::move(gossip), weight_);

    std::vector<double> chances;
    // Indexes rather than ids let the peace talks below take each unordered pair once, while
    // capers still see both orders.
    for (std::size_t i = 0; i < pets_.size(); ++i)
        for (std::size_t j = 0; j < pets_.size(); ++j) {
            if (i == j) continue;
            const brain::Pet& a = pets_[i];
            const brain::Pet& b = pets_[j];
            for (const brain::Pet& c : pets_) {
                if (c.id == a.id || c.id == b.id) continue;
                // Both orders count, since leader and partner are boosted by different traits: a
                // sneaky a with a playful b weighs 2.0 * 1.5 = 3.0.
                if (brain::group::canCaper(brain_, a.id, b.id, c.id))
                    capers.emplace_back(roles(a, b, c), boost(a, kCaperLeaders, 2.0) * boost(b, kCaperPartners, 1.5));
                // The two sides of a quarrel are interchangeable, so i < j keeps a mediator from
                // being listed twice for the same pair.
                if (i < j && brain::group::canBroker(brain_, c.id, a.id, b.id)) {
                    const double p = brain::group::peaceChance(brain_, c.id, a.id, b.id);
                    const double m = boost(c, kMediators, 1.8);
                    // One talk enters both lists, its weight split by the chance of peace. With p
                    // = 0.7 and a mediator boosted to 1.8, yes gets 1.26 and no gets 0.54.
                    yes.emplace_back(roles(a, b, c), p * m);
                    no.emplace_back(roles(a, b, c), (1 - p) * m);
                    chances.push_back(p);
                }
            }
        }
    offer(out, "team.caper", std::move(capers), weight_);
    if (!chances.empty()) {
        // The types share the mean chance as well: talks at 0.7 and 0.5 average 0.6, so yes takes
        // 0.6 of its catalog weight and no takes 0.4 of its own. That scaling is why these two
        // bypass offer(). The check for empty chances also prevents a division by zero.
        const double mean = std::accumulate(chances.begin(), chances.end(), 0.0) / static_cast<double>(chances.size());
        out.push_back({.type = "peace.talks.yes", .weight = weight_("peace.talks.yes") * mean, .options = std::move(yes)});
        out.push_back({.type = "peace.talks.no", .weight = (1 - mean) * weight_("peace.talks.no"), .options = std::move(no)});
    }
    offer(out, "play.together", std::move(plays), weight_);
}

void SocialSurprises::crewForming(std::vector<Candidate>& out) const {
    const auto& crews = brain::group::crews(brain_);
    std::vector<brain::Pet> loners;
    std::ranges::copy_if(pets_, std::back_inserter(loners),
                         [&](const brain::Pet& pet) { return !brain::group::crew(brain_, pet.id); });
    // Low enough that a household without crews passes the five-day wait even on day 0. After a
    // crew forms on day 12, the next can form from day 17.
    int lastFormed = -100;
    for (const brain::Crew& crew : crews) lastFormed = std::max(lastFormed, crew.formedDay);
    // Three crews are the ceiling. The count covers the whole household, while loners come from
    // the free pets alone.
    if (crews.size() > 2 || loners.size() < 2 || brain_.household.day - lastFormed < 5) return;
    Casts forms;
    const auto likes = [&](const brain::Pet& x, const brain::Pet& y, double at) {
        const brain::Relationship* found = relation(brain_, x, y);
        return found && found->affinity >= at;
    };
    // Starting j after i lists a founding pair once; mutual affinity of 30 makes the order of the
    // two irrelevant.
    for (std::size_t i = 0; i < loners.size(); ++i)
        for (std::size_t j = i + 1; j < loners.size(); ++j) {
            const brain::Pet& a = loners[i];
            const brain::Pet& b = loners[j];
            if (!likes(a, b, 30) || !likes(b, a, 30)) continue;
            forms.emplace_back(roles(a, b), 1.0);
            // A third founder needs 25 both ways with both others, and the trio outweighs the pair
            // at 1.5 to 1. Since c runs over all loners, three pets who all like each other at 30
            // appear once per founding pair, so three times.
            for (const brain::Pet& c : loners)
                if (c.id != a.id && c.id != b.id && affinity(brain_, a, c) >= 25 && affinity(brain_, c, a) >= 25 &&
                    affinity(brain_, b, c) >= 25 && affinity(brain_, c, b) >= 25)
                    forms.emplace_back(roles(a, b, c), 1.5);
        }
    offer(out, "crew.form", std::move(forms), weight_);
}

// Looks at each crew through its free members. A crew with fewer than two of them is skipped, as
// hanging out and quitting both need a second member present.
void SocialSurprises::crewLife(std::vector<Candidate>& out) const {
    Casts hangs, quits, recruits, snubs;
    for (const brain::Crew& crew : brain::group::crews(brain_)) {
        std::vector<brain::Pet> inside, outside;
        for (const brain::Pet& pet : pets_)
            (std::ranges::find(crew.members, pet.id) != crew.members.end() ? inside : outside).push_back(pet);
        if (inside.size() < 2) continue;
        for (const brain::Pet& m : inside) {
            for (const brain::Pet& n : inside) {
                if (n.id == m.id) continue;
                // Takes the first outsider, in pets_ order, who is a stranger to m or feels at
                // least -10 toward m. With such a guest the hangout weighs 1.0, without one 0.5.
                const auto warm = std::ranges::find_if(outside, [&](const brain::Pet& o) {
                    const brain::Relationship* found = relation(brain_, o, m);
                    return !found || found->affinity >= -10;
                });
                if (warm != outside.end())
                    hangs.emplace_back(roles(m, n, *warm), 1.0);
                else
                    hangs.emplace_back(roles(m, n), 0.5);
                // The warmth belongs to m alone, but a cast is added for every other free member
                // n, so the one left behind can vary.
                if (brain::group::crewWarmth(brain_, m.id, crew) <= -10) quits.emplace_back(roles(m, n), 1.0);
            }
            // Counts all members, not just the free ones, so a crew of four or more stops
            // recruiting even when some are away.
            if (crew.members.size() > 3) continue;
            for (const brain::Pet& o : outside) {
                const brain::Relationship* toward = relation(brain_, m, o);
                // The outsider must be in no crew, and m must already like it at 20 or more; a
                // missing relationship rules it out.
                if (brain::group::crew(brain_, o.id) || !toward || toward->affinity < 20) continue;
                const double back = affinity(brain_, o, m);
                // How the outsider feels in return tips the balance. At 40 recruiting weighs 1.0
                // and a snub sits on its floor of 0.1; at -20 it is the reverse, before the boost
                // for snubbing traits. Both stay possible for the same pair.
                recruits.emplace_back(roles(m, o), std::max(0.1, (back + 20) / 60));
                snubs.emplace_back(roles(m, o), std::max(0.1, (40 - back) / 60) * boost(o, kSnubbers, 1.6));
            }
        }
    }
    offer(out, "crew.hang", std::move(hangs), weight_);
    offer(out, "crew.quit", std::move(quits), weight_);
    offer(out, "crew.recruit", std::move(recruits), weight_);
    offer(out, "crew.snub", std::move(snubs), weight_);
}

} // namespace kobble::episodes
