// The phone and tax effects of story content: they read their words and run the phones' own
// operations and the Tax Office's.
#include "brain/phones/PhoneEffects.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"

namespace kobble::brain::phones {

namespace {

using Roles = std::map<std::string, core::Uuid>;

// A missing word and a word the story binds to no pet both give none, and the callers decide
// whether they can do without it.
std::optional<core::Uuid> roleAt(const std::vector<std::string>& words, std::size_t at, const Roles& roles) {
    if (at >= words.size()) return std::nullopt;
    const auto bound = roles.find(words[at]);
    if (bound == roles.end()) return std::nullopt;
    return bound->second;
}

} // namespace

// The first word names the effect and the next ones name roles. An unknown effect, or one that
// lacks a pet it needs, changes nothing and gives no events.
BrainEvents applyPhone(Brain& brain, const std::vector<std::string>& words, const Roles& roles) {
    if (words.empty()) return {};
    const std::string& what = words[0];
    const auto first = roleAt(words, 1, roles);
    const auto second = roleAt(words, 2, roles);
    // These two need one pet only, so they are handled before the test that asks for two.
    if (what == "viral" || what == "apology") {
        if (!first) return {};
        if (what == "apology") return apologise(brain, *first);
        markFameScene(brain, *first);
        return {};
    }
    if (!first || !second) return {};
    if (what == "wrongChat") {
        const auto subject = roleAt(words, 3, roles);
        return subject ? wrongChat(brain, *first, *second, *subject) : BrainEvents{};
    }
    if (what == "leftOnRead") return leftOnRead(brain, *first, *second);
    if (what == "unblock") return unblock(brain, *first, *second);
    // The last two effects need a fourth word that sets their tone. For a message only "warm"
    // gives true and for a call only "yes"; other words there count as false, while a missing word
    // cancels the effect.
    if (words.size() < 4) return {};
    if (what == "dm") return directMessage(brain, *first, *second, words[3] == "warm");
    if (what == "call") return phoneCall(brain, *first, *second, words[3] == "yes");
    return {};
}

// The visit is settled only when its kind, outcome and pet all read. The other parts may be none
// and are handed on that way.
BrainEvents applyTax(Brain& brain, const std::vector<std::string>& words, const Roles& roles,
                     const std::map<std::string, std::string>& params) {
    const std::optional<TaxVisit> visit = readTaxVisit(words, roles, params);
    if (!visit) return {};
    return justice::settleTax(brain, visit->kind, visit->outcome, visit->pet, visit->officer, visit->informant,
                              visit->topic, visit->belonging, visit->crumbs);
}

} // namespace kobble::brain::phones
