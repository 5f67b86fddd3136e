#include "ui/home/HomeGrid.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/version/ServiceVerdicts.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "ui/home/HelperTiles.hpp"

#include <algorithm>

namespace kobble::ui::homeGrid {

namespace {

// The pets app was once called "pets"; lists stored then still name it so.
constexpr std::string_view oldPetsPin = "app-pets";

bool pinNames(std::string_view pin, const HomeTile& tile) {
    return pin == tile.id() || (pin == oldPetsPin && tile == HomeTile::app(PanelApp::zida));
}

// Whether the service switch of that name is off; a service without a switch is on.
bool switchedOff(const HomeReads& reads, const std::string& service) {
    const auto found = reads.switches.services.find(service);
    return found != reads.switches.services.end() && !found->second.enabled;
}

std::optional<std::string> switchMessage(const HomeReads& reads, const std::string& service) {
    const auto found = reads.switches.services.find(service);
    return found == reads.switches.services.end() ? std::nullopt : found->second.message;
}

// The web service an app's tile follows.
std::optional<std::string> appService(PanelApp app) {
    switch (app) {
    case PanelApp::sports: return "scores";
    case PanelApp::flights: return "flights";
    case PanelApp::parcels: return "parcels";
    case PanelApp::serviceStatus: return "status";
    default: return std::nullopt;
    }
}

bool shown(const HomeReads& reads, const HomeTile& tile) {
    if (const auto* app = std::get_if<PanelApp>(&tile.what)) {
        return *app != PanelApp::serviceStatus || (reads.catalog.helper("status") != nullptr && !helperComingSoon(reads, "status"));
    }
    if (const auto* helper = std::get_if<HomeTile::Helper>(&tile.what)) return reads.catalog.helper(helper->id) != nullptr;
    if (const auto* group = std::get_if<HelperTile>(&tile.what)) return !helperTiles::helpers(*group, reads.catalog).empty();
    return true;
}

std::string_view planSymbol(PlanTab tab) {
    switch (tab) {
    case PlanTab::week: return "tablecells";
    case PlanTab::assignments: return "checklist";
    case PlanTab::exams: return "pencil.and.list.clipboard";
    case PlanTab::calendar: return "calendar";
    case PlanTab::terms: return "calendar.day.timeline.left";
    }
    return {};
}

std::string planLabel(PlanTab tab) {
    switch (tab) {
    case PlanTab::week: return content::L("Timetable");
    case PlanTab::assignments: return content::L("Assignments");
    case PlanTab::exams: return content::L("Exams");
    case PlanTab::calendar: return content::L("Calendar");
    case PlanTab::terms: return content::L("Terms");
    }
    return {};
}

HomeTileInfo helperInfo(const HomeReads& reads, const std::string& id, HomeSection section) {
    const auto* helper = reads.catalog.helper(id);
    HomeTileInfo info{.title = helper ? helper->name : id, .tint = std::string(sectionTint(section))};
    info.symbol = helper && helper->icon ? *helper->icon : "bell";
    // Only the helpers that read our own web service can be paused by it.
    info.paused = (id == "news" || id == "weather" || id == "rates") && switchedOff(reads, id);
    auto message = info.paused ? switchMessage(reads, id) : std::nullopt;
    if (!message) message = reads.helpers.serviceNote(id);
    info.help = message ? *message : (helper ? helper->what : std::string());
    info.off = helper != nullptr && !reads.helpers.isOn(id);
    return info;
}

HomeTileInfo groupInfo(const HomeReads& reads, HelperTile group) {
    const auto helpers = helperTiles::helpers(group, reads.catalog);
    const auto on = std::ranges::count_if(helpers, [&](const auto* helper) { return reads.helpers.isOn(helper->id); });
    return {.title = helperTiles::title(group, reads.catalog),
            .symbol = std::string(helperTiles::symbol(group)),
            .tint = std::string(helperTiles::tint(group)),
            .help = helperTiles::summary(group, reads.catalog),
            .caption = content::L("{on} of {count} on",
                                  {{"on", content::LN(on)}, {"count", content::LN(helpers.size())}})};
}

HomeTileInfo appInfo(const HomeReads& reads, PanelApp app, HomeSection section) {
    PanelAppFace face = panelAppFace(app);
    HomeTileInfo info{.title = face.title, .symbol = std::string(face.symbol), .tint = face.tint};
    if (app == PanelApp::helpers && section == HomeSection::helpers) {
        info.title = content::L("Search");
        info.symbol = "magnifyingglass";
    }
    const auto service = appService(app);
    info.paused = service && switchedOff(reads, *service);
    const auto message = info.paused ? switchMessage(reads, *service) : std::nullopt;
    info.help = message ? *message : appHelp(reads, app);
    info.badge = appBadge(reads, app);
    info.newCount = appCount(reads, app);
    info.soon = appSoon(reads, app);
    info.live = appLive(reads, app);
    return info;
}

} // namespace

bool helperComingSoon(const HomeReads& reads, std::string_view helperId) {
    const auto* helper = reads.catalog.helper(helperId);
    return helper != nullptr && helper->isComingSoon();
}

std::vector<HomeTile> tiles(const HomeReads& reads, HomeSection section) {
    std::vector<HomeTile> kept;
    for (const HomeTile& tile : sectionTiles(section, reads.catalog)) {
        if (shown(reads, tile)) kept.push_back(tile);
    }
    return kept;
}

std::vector<PlacedTile> placed(const HomeReads& reads, HomeSection section) {
    std::vector<PlacedTile> result;
    for (HomeTile& tile : tiles(reads, section)) result.push_back({std::move(tile), section});
    return result;
}

HomeTileInfo info(const HomeReads& reads, const HomeTile& tile, HomeSection section) {
    if (const auto* app = std::get_if<PanelApp>(&tile.what)) return appInfo(reads, *app, section);
    if (const auto* helper = std::get_if<HomeTile::Helper>(&tile.what)) return helperInfo(reads, helper->id, section);
    if (const auto* group = std::get_if<HelperTile>(&tile.what)) return groupInfo(reads, *group);
    const PlanTab tab = std::get<PlanTab>(tile.what);
    const std::string label = planLabel(tab);
    return {.title = label,
            .symbol = std::string(planSymbol(tab)),
            .tint = std::string(sectionTint(section)),
            .help = content::L("Open the school planner at {label}", {{"label", label}})};
}

std::vector<PlacedTile> pinned(const HomeReads& reads) {
    std::vector<PlacedTile> result;
    for (const std::string& pin : reads.settings.pinnedTiles) {
        for (const HomeSection section : allHomeSections) {
            const auto shownTiles = tiles(reads, section);
            const auto found = std::ranges::find_if(shownTiles, [&](const HomeTile& tile) { return pinNames(pin, tile); });
            if (found == shownTiles.end()) continue;
            result.push_back({*found, section});
            break;
        }
    }
    return result;
}

bool isPinned(const std::vector<std::string>& pins, const HomeTile& tile) {
    return std::ranges::any_of(pins, [&](const std::string& pin) { return pinNames(pin, tile); });
}

std::optional<std::vector<std::string>> togglePin(const std::vector<std::string>& pins, const HomeTile& tile) {
    std::vector<std::string> changed = pins;
    const auto found = std::ranges::find_if(changed, [&](const std::string& pin) { return pinNames(pin, tile); });
    if (found != changed.end()) {
        changed.erase(found);
        return changed;
    }
    if (changed.size() >= mostPins) return std::nullopt;
    changed.push_back(tile.id());
    return changed;
}

HomeSection defaultSection(const HomeReads& reads) {
    for (const HomeSection section :
         {HomeSection::school, HomeSection::work, HomeSection::gaming, HomeSection::coding, HomeSection::creating}) {
        if (reads.pickedGroups.contains(std::string(core::enumId(section)))) return section;
        if (section == HomeSection::school && !reads.schoolPlanEmpty) return section;
    }
    return HomeSection::zida;
}

HomeSection pickedCategory(const HomeReads& reads) {
    const auto& stored = reads.settings.homeCategory;
    if (const auto section = stored ? core::enumFromId<HomeSection>(*stored) : std::nullopt) return *section;
    return defaultSection(reads);
}

HomeTab selectedTab(const HomeReads& reads) {
    const auto& stored = reads.settings.homeTab;
    if (const auto tab = stored ? storedTab(*stored) : std::nullopt) return *tab;
    const HomeSection section = defaultSection(reads);
    for (const HomeTab tab : allHomeTabs) {
        const auto sections = tabSections(tab);
        if (std::ranges::find(sections, section) != sections.end()) return tab;
    }
    return HomeTab::zidaFriends;
}

} // namespace kobble::ui::homeGrid
