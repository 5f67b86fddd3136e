#include "ui/home/HelperTiles.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "ui/home/HomeSection.hpp"

#include <algorithm>

namespace kobble::ui::helperTiles {

namespace {

struct Column {
    std::string_view symbol;
    std::string_view tint;
    std::string_view group;
    std::string_view title;   // empty: the catalogue group's name
    std::string_view summary; // empty: the catalogue group's summary
};

const Column& column(HelperTile tile) {
    static const std::array<Column, 10> columns{{
        {"laptopcomputer",
         "#6B7A8F",
         "everyone",
         content::LK("Your computer"),
         content::LK("Battery, heat, disk, downloads and drives")},
        {"sun.max.fill",
         "#FF9A62",
         "everyone",
         content::LK("Your day"),
         content::LK("Briefs, reminders, countdowns and time zones")},
        {"heart.fill",
         "#E5604D",
         "everyone",
         content::LK("Look after you"),
         content::LK("Breaks, water, lunch and winding down")},
        {"globe",
         "#0EA5E9",
         "everyone",
         content::LK("News and travel"),
         content::LK("Headlines, weather, scores, money, flights and parcels")},
        {"person.2.fill",
         "#E0A100",
         "work",
         content::LK("Meetings"),
         content::LK("Heads-ups, time checks and running over")},
        {"scope",
         "#B8860B",
         "work",
         content::LK("Focus and deadlines"),
         content::LK("Focus timers, deadlines, reports and the end of the day")},
        {"graduationcap.fill", "#2E9E5B", "school", "", ""},
        {"gamecontroller.fill", "#6E56CF", "gaming", "", ""},
        {"chevron.left.forwardslash.chevron.right", "#14A39A", "coding", "", ""},
        {"paintbrush.fill", "#D6409F", "creating", "", ""},
    }};
    return columns[static_cast<std::size_t>(tile)];
}

const content::HelperGroup* catalogGroup(const content::HelperCatalog& catalog, std::string_view id) {
    const auto found = std::ranges::find(catalog.groups, id, &content::HelperGroup::id);
    return found == catalog.groups.end() ? nullptr : &*found;
}

} // namespace

std::string_view symbol(HelperTile tile) { return column(tile).symbol; }
std::string_view tint(HelperTile tile) { return column(tile).tint; }
std::string_view group(HelperTile tile) { return column(tile).group; }

std::string title(HelperTile tile, const content::HelperCatalog& catalog) {
    const Column& c = column(tile);
    if (!c.title.empty()) return content::L(c.title);
    if (const auto* found = catalogGroup(catalog, c.group)) return found->name;
    return capitalisedId(core::enumId(tile));
}

std::string summary(HelperTile tile, const content::HelperCatalog& catalog) {
    const Column& c = column(tile);
    if (!c.summary.empty()) return content::L(c.summary);
    const auto* found = catalogGroup(catalog, c.group);
    return found ? found->summary : std::string();
}

HelperTile tileFor(const content::HelperDefinition& helper) {
    if (helper.tile) {
        if (const auto named = core::enumFromId<HelperTile>(*helper.tile)) return *named;
    }
    for (const HelperTile tile : allHelperTiles) {
        if (column(tile).group == helper.group) return tile;
    }
    return HelperTile::day;
}

std::vector<const content::HelperDefinition*> helpers(HelperTile tile, const content::HelperCatalog& catalog) {
    std::vector<const content::HelperDefinition*> found;
    for (const auto& helper : catalog.helpers) {
        if (tileFor(helper) == tile) found.push_back(&helper);
    }
    return found;
}

} // namespace kobble::ui::helperTiles
