#pragma once

#include "brain/household/Memory.hpp"
#include "brain/household/RelationshipLabel.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "brain/pets/Pet.hpp"
#include "content/catalogs/lines/LineCatalog.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui::profile {

// A feeling such as "Annoyed with you since you took Bo's side on Monday", cut at each " since ".
std::vector<std::string> feelingParts(std::string_view feeling);
// The mood the header shows: suspicious while the pet holds a grudge for a side the user took.
core::Mood shownMood(const brain::Brain& brain, const brain::Pet& pet);
// Pet days together, counting the day it joined; never less than one.
int daysTogether(int today, int joinedDay);

// Trust as the header writes it: rounded half away from zero, in the danger colour below 4.
struct TrustShown {
    int rounded = 0;
    bool low = false;
};
TrustShown trustShown(double trust);

// The pets present (not in the box, not visiting) whose pair label with `pet` is `label`, by name.
std::vector<std::string> zidaWith(const brain::Brain& brain, const brain::Pet& pet, brain::RelationshipLabel label);

// One other pet in the relationships list, with the chip it wears.
struct RelationshipRow {
    const brain::Pet* other = nullptr;
    std::string chipLabel; // a relationship palette key, or empty for the plain grey chip
    std::string chipText;
};
// The present pets `pet` has feelings about, strongest liking first, ties in household order.
std::vector<RelationshipRow> relationshipRows(const brain::Brain& brain, const brain::Pet& pet);
// "In The Night Shift with Bo and Tofu"; none outside a crew.
std::optional<std::string> crewLine(const brain::Brain& brain, const brain::Pet& pet);

// The diary pages shown: all of them when asked or when there are fewer than four, else the
// three newest.
std::vector<brain::DiaryEntry> shownPages(std::vector<brain::DiaryEntry> pages, bool all);
// An opening or closing line: from the comfort pool of the style when it has lines, else from
// `key`'s own pool; the entry at |index| modulo the pool's size; empty when there is no pool.
std::string diaryLine(const content::LineCatalog& lines, std::string_view key, int index,
                      const std::optional<std::string>& comfort);
// The key of a page's opening and closing lines.
std::string openingKey(const brain::DiaryEntry& page);
std::string closingKey(const brain::DiaryEntry& page);

// The memories shown: the 20 newest that have not faded (salience above 0.05).
std::vector<brain::Memory> shownMemories(const std::vector<brain::Memory>& newestFirst);

} // namespace kobble::ui::profile
