#pragma once

#include "app/settings/SavedDeliveryTemplate.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/Uuid.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A saved template as the desk offers it: its stored draft read back, still usable with the
// current catalog.
struct UsableTemplate {
    core::Uuid id;
    std::string name;
    deliveries::DeliveryDraft draft;
    bool operator==(const UsableTemplate&) const = default;
};

struct DeliveryTemplates {
    DeliveryTemplates() = delete;

    static constexpr std::size_t mostTemplates = 20;
    static constexpr std::int64_t longestName = 40; // Unicode scalars, after cleaning
    // A stored draft larger or deeper than this is dropped on reading.
    static constexpr std::size_t largestStoredDraft = 8 * 1024;
    static constexpr int deepestStoredDraft = 8;

    // The stored draft, when it reads within the bounds.
    static std::optional<deliveries::DeliveryDraft> read(const SavedDeliveryTemplate& stored);
    // The stored templates whose drafts read and are usable now, in stored order; the others stay
    // stored, hidden until a catalog takes them again.
    static std::vector<UsableTemplate> usable(const std::vector<SavedDeliveryTemplate>& stored,
                                              const content::DeliveryCatalog& catalog);
    // The list with the draft saved under the cleaned name: replacing the first of that name
    // (keeping its id), else appended under `newID`. None when the name cleans to nothing or is
    // too long, 20 are stored and none has the name, or the draft is not usable. Stored without
    // its template, blanks and line sources, so its lines replay as plain text.
    static std::optional<std::vector<SavedDeliveryTemplate>> saving(std::vector<SavedDeliveryTemplate> stored,
                                                                    const std::string& name,
                                                                    const deliveries::DeliveryDraft& draft,
                                                                    const content::DeliveryCatalog& catalog,
                                                                    const core::Uuid& newID);
};

} // namespace kobble::app
