/*
 * Turns stored delivery templates into drafts and back, with JSON text as the bridge in both
 * directions. Reading bounds a stored draft's depth and size before decoding it, listing keeps
 * those the catalog accepts, and saving returns the new list or nothing.
 */
#include "app/deliveries/DeliveryTemplates.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "core/codec/Json.hpp"
#include "deliveries/text/DeliveryText.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

// A scalar counts 0 and an array or object adds one to its deepest element: an empty array gives
// 1, {"a": [5]} gives 2.
int depthOf(const content::JSONValue& value) {
    int deepest = 0;
    if (const auto array = value.arrayValue()) {
        for (const auto& element : *array)
            deepest = std::max(deepest, depthOf(element));
        return deepest + 1;
    }
    if (const auto object = value.objectValue()) {
        for (const auto& [key, element] : *object)
            deepest = std::max(deepest, depthOf(element));
        return deepest + 1;
    }
    return 0;
}

// Works on its own copy, so the caller's draft keeps its template link, slots and beat sources.
deliveries::DeliveryDraft detached(deliveries::DeliveryDraft draft) {
    draft.templateID.reset();
    draft.slots.clear();
    for (auto& beat : draft.beats)
        beat.source.reset();
    return draft;
}

} // namespace

std::optional<deliveries::DeliveryDraft> DeliveryTemplates::read(const SavedDeliveryTemplate& stored) {
    // Depth is checked first, so a draft nested too deeply is turned away before it is encoded;
    // one exactly at the limit passes.
    if (depthOf(stored.draft) > deepestStoredDraft) return std::nullopt;
    const auto text = core::encodeText(stored.draft);
    if (!text || text->size() > largestStoredDraft) return std::nullopt;
    auto draft = core::decodeText<deliveries::DeliveryDraft>(*text);
    if (!draft) return std::nullopt;
    return *std::move(draft);
}

std::vector<UsableTemplate> DeliveryTemplates::usable(const std::vector<SavedDeliveryTemplate>& stored,
                                                      const content::DeliveryCatalog& catalog) {
    std::vector<UsableTemplate> offered;
    for (const auto& saved : stored) {
        // A template that cannot be read or used is left out of the offer but stays in `stored`.
        auto draft = read(saved);
        if (draft && draft->isUsable(catalog)) offered.push_back({saved.id, saved.name, *std::move(draft)});
    }
    return offered;
}

std::optional<std::vector<SavedDeliveryTemplate>>
DeliveryTemplates::saving(std::vector<SavedDeliveryTemplate> stored, const std::string& name,
                          const deliveries::DeliveryDraft& draft, const content::DeliveryCatalog& catalog,
                          const core::Uuid& newID) {
    const auto clean = deliveries::DeliveryText::clean(name);
    if (!clean || content::DeliveryCatalog::length(*clean) > longestName) return std::nullopt;
    const auto same = std::ranges::find(stored, *clean, &SavedDeliveryTemplate::name);
    // A full list still takes a name it already holds, since that replaces a draft and adds no
    // entry.
    if (stored.size() >= mostTemplates && same == stored.end()) return std::nullopt;
    const deliveries::DeliveryDraft copy = detached(draft);
    if (!copy.isUsable(catalog)) return std::nullopt;
    const auto text = core::encodeText(copy);
    if (!text) return std::nullopt;
    auto json = core::decodeText<content::JSONValue>(*text);
    if (!json) return std::nullopt;
    // A replaced entry keeps its id and its place in the list; `newID` is used only for a new one.
    if (same != stored.end())
        same->draft = *std::move(json);
    else
        stored.push_back({newID, *clean, *std::move(json)});
    return stored;
}

} // namespace kobble::app
