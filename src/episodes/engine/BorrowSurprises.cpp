/*
 * Offers loan surprises between two pets and fills in the details of a chosen one. candidates()
 * walks the ordered pairs, borrower as "a" and owner as "b", and spreads each possible loan over
 * the endings, so an ending becomes one candidate with its own weighted pairs. addParams() starts
 * from a type and its roles and looks the item up again with itemToLend, so both methods must pass
 * owner and borrower in the same order.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <array>

namespace kobble::episodes {

using namespace casting;

namespace {

constexpr std::string_view kEager[]{"friendly", "playful", "curious", "loud"};

// The five endings of a loan asked for, in the order they are offered.
constexpr std::array<std::string_view, 5> kEndings{"borrow.no", "borrow.fine", "borrow.damaged.angry",
                                                   "borrow.damaged.sad", "borrow.late"};

std::array<double, 5> endingWeights(const brain::belongings::BorrowOdds& odds, double anger) {
    return {1 - odds.yes, odds.yes * (1 - odds.damaged) * (1 - odds.late), odds.yes * odds.damaged * anger,
            odds.yes * odds.damaged * (1 - anger), odds.yes * (1 - odds.damaged) * odds.late};
}

} // namespace

BorrowSurprises::BorrowSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::justice::freeOutZida(brain), std::move(weight)) {}

std::vector<Candidate> BorrowSurprises::candidates() const {
    if (pets_.size() < 2 || brain::belongings::all(brain_).empty()) return {};
    std::array<Casts, kEndings.size()> casts;
    for (const brain::Pet& a : pets_) {
        const double eagerness = boost(a, kEager, 1.5);
        for (const brain::Pet& b : pets_) {
            if (b.id == a.id || !brain::belongings::canAsk(brain_, a.id, b.id)) continue;
            const auto item = brain::belongings::itemToLend(brain_, b.id, a.id);
            if (!item) continue;
            const auto weights = endingWeights(brain::belongings::borrowOdds(brain_, b.id, a.id, *item),
                                               brain::belongings::angerShare(brain_, b.id));
            for (std::size_t i = 0; i < kEndings.size(); ++i) casts[i].emplace_back(roles(a, b), weights[i] * eagerness);
        }
    }
    std::vector<Candidate> out;
    for (std::size_t i = 0; i < kEndings.size(); ++i) {
        if (casts[i].empty()) continue;
        const std::string type(kEndings[i]);
        // The mean must be taken before the next statement moves the casts away.
        const double w = meanWeight(casts[i]) * weight_(type);
        out.push_back({.type = type, .weight = w, .options = std::move(casts[i])});
    }
    return out;
}

// Any early return leaves params untouched: a foreign type, a missing role, nothing to lend any
// more, or an item the content does not define.
void BorrowSurprises::addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain) {
    const auto borrower = roles.find("a");
    const auto owner = roles.find("b");
    if (!type.starts_with("borrow.") || borrower == roles.end() || owner == roles.end()) return;
    const auto item = brain::belongings::itemToLend(brain, owner->second, borrower->second);
    if (!item) return;
    const content::BelongingDefinition* definition = brain.content->belongings.item(item->item);
    if (definition == nullptr) return;
    const bool worn = item->condition == content::BelongingCondition::dented ||
                      item->condition == content::BelongingCondition::wrecked;
    params["belonging"] = item->id.text();
    params["item"] = definition->name;
    params["prop"] = definition->id;
    params["condition"] = std::string(core::enumId(item->condition));
    // Damage goes one step further: a dented item ends up wrecked, a wrecked one stays so, and any
    // other condition becomes dented.
    params["after"] = worn ? "wrecked" : "dented";
    params["react"] = type.ends_with(".sad") ? "sad" : "angry";
    // The low two bits give 0 to 3, so the loan lasts 3 to 6 hours, each equally likely.
    params["hours"] = std::to_string(brain.roll("borrow", [](core::PCG32& g) { return (g.next32() & 3U) + 3U; }));
    params["a"] = petParam(borrower->second);
    params["b"] = petParam(owner->second);
}

} // namespace kobble::episodes
