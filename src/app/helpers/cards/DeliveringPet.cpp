/*
 * Picks the pet for an alert by narrowing the household to a pool and then trying one preference
 * after another until one names a pet in that pool. The pools hold pointers into the household's
 * own list, and the chosen pet is copied out on return. A preference that finds nobody falls
 * through to the next.
 */
#include "app/helpers/cards/DeliveringPet.hpp"

#include "brain/household/Household.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/text/Folding.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kobble::app {

namespace {

using Pets = std::vector<const brain::Pet*>;

constexpr std::array<std::string_view, 6> softNudgeHelpers{"brk", "water", "eyes", "bed", "lunch", "habit"};

bool isOut(const brain::Pet& pet) { return pet.status.is<brain::PetStatus::Out>(); }

// A pet named by its id text, its template or its name (any case, "ZOË" for "Zoë").
const brain::Pet* named(const Pets& pool, std::string_view text) {
    // The name is compared case-folded, while the id and template must match exactly. With several
    // matches the first in household order wins.
    const std::string folded = core::foldCase(text);
    const auto found = std::ranges::find_if(pool, [&](const brain::Pet* pet) {
        return pet->id.text() == text || pet->templateID == text || core::foldCase(pet->name) == folded;
    });
    return found == pool.end() ? nullptr : *found;
}

std::optional<brain::Pet> chosen(const brain::Pet* pet) {
    return pet ? std::optional(*pet) : std::nullopt;
}

} // namespace

// This looks at all the household's pets whatever their status, so true does not mean that the pet
// can deliver now.
bool namesAPet(const brain::Household& household, std::string_view hint) {
    Pets all;
    for (const auto& pet : household.zida) all.push_back(&pet);
    return named(all, hint) != nullptr;
}

std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert& alert, const PetChoice& choice) {
    Pets available;
    for (const auto& pet : choice.household.zida) {
        if (pet.status.is<brain::PetStatus::Home>() || isOut(pet)) available.push_back(&pet);
    }
    // This comes before the busy filter because a pet that holds something counts as busy and
    // would be passed over for its own item. The hint must be the pet's id here; otherwise the
    // usual choice goes on below.
    if (alert.params.contains("held") && alert.petHint) {
        const auto held = std::ranges::find_if(available, [&](const brain::Pet* p) { return p->id.text() == *alert.petHint; });
        if (held != available.end()) return **held;
    }
    Pets pool;
    std::ranges::copy_if(available, std::back_inserter(pool), [&](const brain::Pet* p) { return !choice.busy(p->id); });
    // When all the available pets are busy they become candidates again, so a card goes without a
    // pet only when none is home or out.
    if (pool.empty()) pool = available;

    if (alert.petHint) {
        // If the hint names a busy pet while another is free, the pool lacks the hinted one and
        // the next rule decides.
        if (const auto* pet = named(pool, *alert.petHint)) return *pet;
    }
    if (const auto mine = choice.preferences.setting(alert.helper).pet) {
        if (const auto* pet = named(pool, *mine)) return *pet;
    }
    if (choice.comfortSoftNudges && std::ranges::find(softNudgeHelpers, alert.helper) != softNudgeHelpers.end() &&
        choice.household.comfortPetID) {
        // A comfort pet that is merely at home is not called out for a nudge; the helper's own
        // rules take over.
        if (const auto* pet = named(pool, choice.household.comfortPetID->text()); pet && isOut(*pet)) return *pet;
    }
    const auto* definition = choice.catalog.helper(alert.helper);
    // A helper without a catalog entry skips the species and resident rules and takes the first of
    // the pool.
    if (!definition) return pool.empty() ? std::nullopt : chosen(pool.front());
    if (!definition->pet.empty()) {
        if (const auto* pet = named(pool, definition->pet)) return *pet;
    }
    if (!definition->petSpecies.empty()) {
        const auto ofKind = [&](const brain::Pet* p) { return core::enumId(p->kind) == definition->petSpecies; };
        const auto out = std::ranges::find_if(pool, [&](const brain::Pet* p) { return ofKind(p) && isOut(*p); });
        if (out != pool.end()) return **out;
        if (const auto any = std::ranges::find_if(pool, ofKind); any != pool.end()) return **any;
    }
    if (const auto& resident = choice.household.residentPetID) {
        const auto found = std::ranges::find_if(pool, [&](const brain::Pet* p) { return p->id == *resident; });
        if (found != pool.end()) return **found;
    }
    return pool.empty() ? std::nullopt : chosen(pool.front());
}

} // namespace kobble::app
