/*
 * Turns the brain's live state into the values a pet's profile shows: mood, trust, relationship
 * chips, crew, diary lines and memories. The functions keep no state of their own, so a result is
 * as fresh as the call that made it. Relationship reads walk the present pets and ask the brain
 * for each pair's label. Diary reads take two steps: a key is picked from the page, then a line
 * from the catalog's pool for that key. Relationship rows point back into the household instead of
 * copying the pet.
 */
#include "ui/profile/ProfileReads.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"

#include "brain/time/DisplayLocale.hpp"

#include <unicode/listformatter.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace kobble::ui::profile {

namespace {

// The spaces are part of the separator: they keep a word such as "sincerely" from being cut.
constexpr std::string_view sinceWord = " since ";
constexpr std::size_t memoriesShown = 20;
constexpr double fadedSalience = 0.05;
// An affinity below this lists a pet the displayed pet ignores, though their label is neutral.
constexpr double ignoredBelow = -10;

} // namespace

// Yields one part more than there are cuts, so a text without the separator, even an empty one,
// comes back as a single part. The separator itself is dropped: "Annoyed with you", then "you took
// Bo's side on Monday".
std::vector<std::string> feelingParts(std::string_view feeling) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto at = feeling.find(sinceWord); at != std::string_view::npos; at = feeling.find(sinceWord, from)) {
        parts.emplace_back(feeling.substr(from, at - from));
        from = at + sinceWord.size();
    }
    parts.emplace_back(feeling.substr(from));
    return parts;
}

// Changes the display alone: the stored mood is left as it is and shows again once the brain
// returns no user grudges.
core::Mood shownMood(const brain::Brain& brain, const brain::Pet& pet) {
    return brain.userGrudges(pet.id).empty() ? pet.mood : core::Mood::sus;
}

// Both ends count: joined on day 8 and read on day 10 gives 3. A join day after today would give
// zero or less, so it is raised to 1.
int daysTogether(int today, int joinedDay) { return std::max(1, today - joinedDay + 1); }

// `low` is judged before rounding, so a trust of 3.6 reads 4 and is still low.
TrustShown trustShown(double trust) {
    return {static_cast<int>(std::round(trust)), trust < 4};
}

std::vector<std::string> zidaWith(const brain::Brain& brain, const brain::Pet& pet, brain::RelationshipLabel label) {
    std::vector<std::string> names;
    for (const brain::Pet& other : brain.household.presentZida()) {
        if (other.id != pet.id && brain.label(pet.id, other.id) == label) names.push_back(other.name);
    }
    return names;
}

std::vector<RelationshipRow> relationshipRows(const brain::Brain& brain, const brain::Pet& pet) {
    const brain::Household& household = brain.household;
    // The affinity travels beside the row just for the sort, as the row itself has no field for
    // it.
    struct Listed {
        RelationshipRow row;
        double affinity;
    };
    std::vector<Listed> listed;
    for (const brain::Pet& other : household.presentZida()) {
        if (other.id == pet.id) continue;
        const brain::Relationship* bond = household.relationship(pet.id, other.id);
        const brain::RelationshipLabel label = brain.label(pet.id, other.id);
        const bool crush = bond != nullptr && bond->crush;
        const bool ignored = bond != nullptr && bond->affinity < ignoredBelow;
        // A neutral pair needs a crush or a low affinity to be listed: neutral at -12 stays,
        // neutral at exactly -10 is dropped.
        if (label == brain::RelationshipLabel::neutral && !crush && !ignored) continue;
        // A pet still holds a household pointer: rows are read while the household stands.
        RelationshipRow row{.other = household.pet(other.id)};
        // The chip's label picks its colours; its words are the reader's.
        const std::string word(core::enumId(label));
        // The order of the cases matters. A crush wins over whatever label the pair has, and a
        // neutral pair that gets past it can only be an ignored one, whose chipLabel stays empty.
        if (crush) {
            row.chipLabel = "crush";
            row.chipText = content::L("crush");
        } else if (label == brain::RelationshipLabel::neutral) {
            row.chipText = content::L("ignores them");
        } else if (label == brain::RelationshipLabel::besties || label == brain::RelationshipLabel::friends) {
            row.chipLabel = word;
            row.chipText = content::L(word);
        } else {
            row.chipLabel = word;
            row.chipText = content::L("{label} since day {day}",
                                      {{"label", content::L(word)}, {"day", content::LN(bond ? bond->since : 1)}});
        }
        // A pair with no stored relationship sorts as affinity 0, between the liked and the
        // disliked.
        listed.push_back({std::move(row), bond ? bond->affinity : 0});
    }
    std::ranges::stable_sort(listed, std::greater{}, &Listed::affinity);
    std::vector<RelationshipRow> rows;
    for (auto& entry : listed) rows.push_back(std::move(entry.row));
    return rows;
}

std::optional<std::string> crewLine(const brain::Brain& brain, const brain::Pet& pet) {
    const auto crew = brain::group::crew(brain, pet.id);
    if (!crew) return std::nullopt;
    std::vector<icu::UnicodeString> mates;
    // Skips the pet itself and any member id the household does not resolve.
    for (const core::Uuid& member : crew->members) {
        if (member == pet.id) continue;
        if (const brain::Pet* mate = brain.household.pet(member)) mates.push_back(icu::UnicodeString::fromUTF8(mate->name));
    }
    // Joined as the user's language joins a list: "Bo, Tofu and Miso".
    UErrorCode status = U_ZERO_ERROR;
    // createInstance hands over ownership, hence the unique_ptr; it may return null, which leaves
    // the names empty.
    const std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(
        icu::Locale(brain::DisplayLocale::current().id.c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    icu::UnicodeString joined;
    if (format) format->format(mates.data(), static_cast<int32_t>(mates.size()), joined, status);
    std::string names;
    joined.toUTF8String(names);
    return content::L("In {crew} with {names}", {{"crew", content::L(crew->name)}, {"names", names}});
}

// Cuts from the back, so the pages must come in newest first. Three pages are returned whole, and
// four become three.
std::vector<brain::DiaryEntry> shownPages(std::vector<brain::DiaryEntry> pages, bool all) {
    if (!all && pages.size() >= 4) pages.resize(3);
    return pages;
}

std::string diaryLine(const content::LineCatalog& lines, std::string_view key, int index,
                      const std::optional<std::string>& comfort) {
    // A missing pool and an empty one both come back as null, so the fallback treats them alike
    // and the modulo below never divides by zero.
    const auto pool = [&](const std::string& named) -> const std::vector<content::LineEntry>* {
        const auto found = lines.pools.find(named);
        return found == lines.pools.end() || found->second.empty() ? nullptr : &found->second;
    };
    const std::vector<content::LineEntry>* entries = nullptr;
    if (comfort) {
        // Closing lines share one comfort pool per style whatever the page's mood, while any other
        // key gets its own, such as "diary.open.comfort." plus the style.
        const std::string base = key.starts_with("diary.close.") ? std::string("diary.close.comfort")
                                                                 : std::string(key) + ".comfort";
        entries = pool(base + "." + *comfort);
    }
    if (entries == nullptr) entries = pool(std::string(key));
    if (entries == nullptr) return {};
    // Widened before abs because the lowest int has no positive counterpart in int. An index of -7
    // in a pool of 3 picks entry 1.
    const auto at = static_cast<std::size_t>(std::abs(static_cast<long long>(index))) % entries->size();
    return (*entries)[at].text;
}

std::string openingKey(const brain::DiaryEntry& page) { return page.lines.empty() ? "diary.quiet" : "diary.open"; }

std::string closingKey(const brain::DiaryEntry& page) { return "diary.close." + std::string(core::enumId(page.mood)); }

// Faded memories are passed over without using up a place, so older ones can move in to fill the
// 20. The input order is kept.
std::vector<brain::Memory> shownMemories(const std::vector<brain::Memory>& newestFirst) {
    std::vector<brain::Memory> shown;
    for (const brain::Memory& memory : newestFirst) {
        if (shown.size() == memoriesShown) break;
        if (memory.salience > fadedSalience) shown.push_back(memory);
    }
    return shown;
}

} // namespace kobble::ui::profile
