#include "ui/home/HomeSection.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kobble::ui {

namespace {

using T = HomeTile;
using A = PanelApp;

struct SectionColumn {
    std::string_view title; // empty: the catalogue group of the section's id
    std::string_view symbol;
    std::string_view tint;
    std::vector<HomeTile> tiles; // before the helpers whose entry names the section
};

const SectionColumn& sectionColumn(HomeSection section) {
    static const std::array<SectionColumn, 11> columns{{
        {content::LK("Pets"),
         "pawprint.fill",
         "#B07A45",
         {T::app(A::zida), T::app(A::household), T::app(A::collection), T::app(A::wardrobe),
          T::app(A::phones), T::app(A::atlas), T::app(A::petSettings)}},
        {content::LK("Friends"),
         "person.2.fill",
         "#1F6FB3",
         {T::app(A::friends), T::app(A::notes), T::app(A::visits), T::app(A::nearby), T::app(A::desk)}},
        {content::LK("Fun"),
         "theatermasks.fill",
         "#5B8DEF",
         {T::app(A::story), T::app(A::entertainment), T::app(A::sports), T::app(A::police)}},
        {content::LK("Productivity"),
         "checkmark.circle.fill",
         "#FF9A62",
         {T::app(A::focus), T::app(A::reminders)}},
        {"",
         "graduationcap.fill",
         "#2E9E5B",
         {T::plan(PlanTab::week), T::plan(PlanTab::assignments), T::plan(PlanTab::exams),
          T::plan(PlanTab::calendar), T::plan(PlanTab::terms)}},
        {"", "briefcase.fill", "#E0A100", {}},
        {"", "gamecontroller.fill", "#6E56CF", {}},
        {"", "chevron.left.forwardslash.chevron.right", "#14A39A", {}},
        {"", "paintbrush.fill", "#D6409F", {}},
        {content::LK("Keep an eye on"),
         "eye.fill",
         "#0EA5E9",
         {T::app(A::flights), T::app(A::parcels), T::app(A::serviceStatus)}},
        {content::LK("Helpers"),
         "exclamationmark.bubble.fill",
         "#5B4BDB",
         {T::group(HelperTile::mac), T::group(HelperTile::day), T::group(HelperTile::care),
          T::group(HelperTile::world), T::group(HelperTile::meetings), T::group(HelperTile::deadlines),
          T::group(HelperTile::school), T::group(HelperTile::gaming), T::group(HelperTile::coding),
          T::group(HelperTile::creating), T::app(A::helpers)}},
    }};
    return columns[static_cast<std::size_t>(section)];
}

} // namespace

std::string sectionTitle(HomeSection section, const content::HelperCatalog& catalog) {
    const SectionColumn& c = sectionColumn(section);
    if (!c.title.empty()) return content::L(c.title);
    const std::string_view id = core::enumId(section);
    const auto group = std::ranges::find(catalog.groups, id, &content::HelperGroup::id);
    if (group != catalog.groups.end()) return group->name;
    return capitalisedId(id);
}

std::string capitalisedId(std::string_view id) {
    std::string named(id);
    if (!named.empty()) named.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(named.front())));
    return named;
}

std::string_view sectionSymbol(HomeSection section) { return sectionColumn(section).symbol; }
std::string_view sectionTint(HomeSection section) { return sectionColumn(section).tint; }
std::vector<HomeTile> sectionTiles(HomeSection section, const content::HelperCatalog& catalog) {
    std::vector<HomeTile> tiles = sectionColumn(section).tiles;
    const std::string_view id = core::enumId(section);
    for (const auto& helper : catalog.helpers) {
        if (helper.home == id) tiles.push_back(HomeTile::helper(helper.id));
    }
    return tiles;
}

} // namespace kobble::ui
