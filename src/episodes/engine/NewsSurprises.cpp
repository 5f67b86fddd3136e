/*
 * Offers street and ambush interviews among the free out pets and writes their lines once the cast
 * is known. `candidates` weighs the two kinds and takes their casts from `interviews`; `addParams`
 * comes later with the chosen roles, rolls a topic for them and fills its texts. Role "a" is the
 * reporter and "b" the guest, with an optional third pet when phones are allowed.
 */
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <algorithm>
#include <array>

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kEagerReporter[]{"curious", "loud", "dramatic", "competitive"};
constexpr std::string_view kTimidReporter[]{"shy", "sleepy", "anxious"};
constexpr std::string_view kAmbushGuest[]{"shy", "independent", "anxious", "sneaky"};
constexpr std::string_view kStreetGuest[]{"proud", "dramatic", "loud", "friendly"};
constexpr std::string_view kThirdPet[]{"playful", "curious", "loud", "sneaky"};
constexpr double kAvoidedGuest = -30;
constexpr double kThirdShare = 0.7;

constexpr std::string_view kNobody = "a friend";

// Fills "{a}", "{b}" and "{other}" in one pass, so a name that itself reads "{b}" stays as it is;
// a pet that is not there any more reads "a friend", never a bare placeholder.
std::string fill(std::string_view text, const SurpriseDirector::Params& params, const std::optional<std::string>& other) {
    const auto named = [&](const char* key) -> std::string {
        const auto found = params.find(key);
        return found == params.end() ? std::string(kNobody) : found->second;
    };
    const std::array<std::pair<std::string_view, std::string>, 3> fills{
        {{"{a}", named("a")}, {"{b}", named("b")}, {"{other}", other.value_or(std::string(kNobody))}}};
    std::string out;
    // Inserted names go to `out` and are not scanned again, because `i` moves along the source
    // text alone. With "a" named "{b}" and "b" named "Mo", "{a} met {b}" becomes "{b} met Mo".
    for (std::size_t i = 0; i < text.size();) {
        const auto placeholder = std::ranges::find_if(fills, [&](const auto& f) { return text.substr(i).starts_with(f.first); });
        if (placeholder == fills.end()) {
            out += text[i++];
            continue;
        }
        out += placeholder->second;
        i += placeholder->first.size();
    }
    return out;
}

} // namespace

NewsSurprises::NewsSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::justice::freeOutZida(brain), std::move(weight)) {}

std::vector<Candidate> NewsSurprises::candidates(bool forced) const {
    if (pets_.size() < 2 || !brain::phones::interviewReady(brain_, forced)) return {};
    std::vector<Candidate> out;
    for (const auto& [type, ambush] : {std::pair{brain::phones::newsStreetType, false},
                                       std::pair{brain::phones::newsAmbushType, true}}) {
        Casts casts = interviews(ambush, forced);
        // This weighs the kind of interview as a whole, while the weights inside `casts` choose
        // between its casts. A kind at zero weight is left out even when it has casts.
        const double w = weight_(std::string(type));
        if (!casts.empty() && w > 0) out.push_back({.type = std::string(type), .weight = w, .options = std::move(casts)});
    }
    return out;
}

Casts NewsSurprises::interviews(bool ambush, bool forced) const {
    Casts casts;
    const bool phones = brain_.household.petPhones != false;
    for (const brain::Pet& r : pets_) {
        const double reporter = boost(r, kEagerReporter, 1.5) * boost(r, kTimidReporter, 0.5);
        for (const brain::Pet& g : pets_) {
            if (g.id == r.id) continue;
            const brain::Relationship* toward = relation(brain_, r, g);
            // A reporter at -30 or below towards the guest does not ask, unless the scene is
            // forced. A missing relationship passes and counts as 0.
            if (toward && toward->affinity <= kAvoidedGuest && !forced) continue;
            const double x = toward ? toward->affinity : 0;
            const double m = reporter * (ambush ? boost(g, kAmbushGuest, 1.5) : boost(g, kStreetGuest, 1.4));
            // Liking matters on the street alone: at 20 the factor is 60 / 60 = 1, at 80 it is 2,
            // and at -20 the computed 0.33 is raised to 0.4. An ambush keeps 1 whatever the
            // reporter feels.
            const double o = ambush ? 1 : std::max((x + 40) / 60, 0.4);
            casts.emplace_back(roles(r, g), o * m);
            if (!phones) continue;
            // The pair is already in the list, and each further pet adds a trio at 0.7 of its
            // weight before that pet's own boost. With four pets, one pair gives one duo and two
            // trios.
            for (const brain::Pet& k : pets_)
                if (k.id != r.id && k.id != g.id)
                    casts.emplace_back(roles(r, g, k), o * m * kThirdShare * boost(k, kThirdPet, 1.4));
        }
    }
    return casts;
}

void NewsSurprises::addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain) {
    const auto reporter = roles.find("a");
    const auto guest = roles.find("b");
    if (!type.starts_with("news.") || reporter == roles.end() || guest == roles.end()) return;
    const bool ambush = type == brain::phones::newsAmbushType;
    const auto pick = brain::phones::rollInterview(brain, reporter->second, guest->second, ambush);
    // Without a rolled topic the parameters are left exactly as they came.
    if (!pick) return;
    // Must come before the `fill` calls, which look the names up in `params`.
    nameCast(params, roles, brain);
    std::optional<std::string> other;
    if (pick->other)
        if (const brain::Pet* pet = brain.household.pet(*pick->other)) other = pet->name;
    params["topicID"] = pick->topic.id;
    params["ask"] = fill(pick->topic.ask, params, other);
    params["answer"] = fill(pick->topic.answer, params, other);
    params["wrap"] = fill(pick->topic.wrap, params, other);
}

} // namespace kobble::episodes
