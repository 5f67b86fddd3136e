/*
 * Finds which of the household's own pets a typed text means. The constructor copies ids and
 * names, so later changes in the household are not seen. `resolve` tries an id, then a whole name,
 * then part of a name, and the first step that fits decides.
 */
#include "app/shell/PetQuery.hpp"

#include "content/text/UnicodeText.hpp"

#include <unicode/normalizer2.h>

#include <algorithm>

namespace kobble::app {

namespace {

// Names are compared trimmed, in NFC and case-folded, so "Zoë" typed either way, in any case and
// with spaces around matches.
icu::UnicodeString folded(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString out = content::unicode(text);
    out.trim();
    // Composed before folding, so both spellings of "ë" become the same character. If ICU has no
    // normalizer, the text is only trimmed and folded.
    if (U_SUCCESS(status)) out = nfc->normalize(out, status);
    return out.foldCase();
}

} // namespace

PetQuery::PetQuery(const brain::Household& household) {
    for (const auto& pet : household.zida) {
        if (!pet.isStray) offered_.push_back({pet.id, pet.name});
    }
}

std::vector<PetQuery::Offered> PetQuery::withIds(const std::vector<core::Uuid>& ids) const {
    std::vector<Offered> out;
    for (const auto& pet : offered_) {
        if (std::ranges::find(ids, pet.id) != ids.end()) out.push_back(pet);
    }
    return out;
}

std::vector<PetQuery::Offered> PetQuery::matching(std::string_view text) const {
    const auto wanted = folded(text);
    std::vector<Offered> out;
    for (const auto& pet : offered_) {
        if (folded(pet.name).indexOf(wanted) >= 0) out.push_back(pet);
    }
    return out;
}

PetQuery::Resolved PetQuery::resolve(std::string_view text) const {
    if (const auto id = core::Uuid::parse(text)) {
        // An id that no offered pet has is not final: the text is still tried as a name.
        const auto found = withIds({*id});
        if (!found.empty()) return found.front();
    }
    const auto wanted = folded(text);
    // Blank text ends here and never reaches the partial match.
    if (wanted.isEmpty()) return NotFound{};
    for (const auto& pet : offered_) {
        // Comes before the partial match, so with "Mo" and "Mocha" the text "mo" means Mo and is
        // not ambiguous.
        if (folded(pet.name) == wanted) return pet;
    }
    const auto found = matching(text);
    if (found.empty()) return NotFound{};
    if (found.size() == 1) return found.front();
    Ambiguous ambiguous;
    for (const auto& pet : found) ambiguous.names.push_back(pet.name);
    return ambiguous;
}

} // namespace kobble::app
