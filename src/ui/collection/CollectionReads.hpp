#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "core/Kind.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/wardrobe/WardrobeReads.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui {

// The outfit filter of the collection: every piece, the household's, or the newest rewards.
enum class OutfitFilter { all, yours, fresh };

namespace collection {

// One portrait: a coat, a stray ("stray." and its id) or a rare pet, by the id the household's
// found set holds.
struct Entry {
    std::string id;
    core::Kind kind = core::Kind::cat;
    std::string fur;
    std::string name;
    std::optional<std::string> how; // rare pets say how they are found
    bool operator==(const Entry&) const = default;
};

struct Section {
    std::string id; // "coats", "strays", "rare"
    std::string title;
    std::optional<std::string> note;
    std::vector<Entry> entries;
    bool operator==(const Section&) const = default;
};

struct OutfitEntry {
    content::CosmeticDefinition item;
    bool owned = false;
    bool isNew = false;
    bool operator==(const OutfitEntry&) const = default;
};

struct Stats {
    int found = 0;
    int total = 0;
    int outfitsYours = 0;
    int outfitsTotal = 0;
    int outfitsToEarn = 0; // check-in pieces not claimed yet
    int things = 0;
    bool operator==(const Stats&) const = default;
};

// Always the three sections, in catalogue order; a kind string that names no kind is a cat.
std::vector<Section> sections(const brain::Brain& brain);
Stats stats(const brain::Brain& brain);
// The lower-cased names of the last three claimed check-in rewards.
std::set<std::string> newOutfitNames(const brain::Brain& brain);
// The household's pieces of a wardrobe tab, in catalogue order; `fresh` keeps the newest only.
std::vector<OutfitEntry> outfits(const brain::Brain& brain, WardrobeSlot slot, OutfitFilter filter);

} // namespace collection
} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::OutfitFilter> {
    static constexpr std::array<std::string_view, 3> ids{"all", "yours", "new"};
};
